#include "data/Register.h"

#include "data/backend/BackendManager.h"
#include "data/errors/ForceUpdateDialog.h"
#include "data/title/TitleDataLoaders.h"
#include "engine/scene/Component.h"

namespace moonmill {

void RegisterDataTypes(engine::Types& types) {
  // The classes that scene data and configuration may name.
  types.Components<>();
  types.Components<BackendManager, ForceUpdateDialog, TitleManager, LocalTitleDataLoader,
                   ServerTitleDataLoader>();
}

}  // namespace moonmill
