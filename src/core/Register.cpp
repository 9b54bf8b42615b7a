#include "core/Register.h"

#include "core/layout/GridLayoutGroup.h"
#include "core/layout/HorizontalLayoutGroup.h"
#include "core/layout/SafeArea.h"
#include "core/layout/SafeAreaBorder.h"
#include "core/layout/VerticalLayoutGroup.h"
#include "core/widgets/ProgressBar.h"
#include "engine/scene/Component.h"

namespace moonmill {

void RegisterCoreTypes(engine::Types& types) {
  // The classes that scene data and configuration may name.
  types.Components<>();
  types.Components<HorizontalLayoutGroup, VerticalLayoutGroup, GridLayoutGroup, SafeArea, SafeAreaBorder>();
  types.Components<ProgressBar>();
}

}  // namespace moonmill
