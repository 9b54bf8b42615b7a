#include "engine/Register.h"

#include "engine/render/RenderTypes.h"
#include "engine/skeleton/BoneFollower.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/ui/UiTypes.h"

namespace engine {

void RegisterEngineTypes(Types& types) {
  RegisterRenderTypes(types);
  RegisterUiTypes(types);
  types.Components<Skeleton, BoneFollower>();
}

}  // namespace engine
