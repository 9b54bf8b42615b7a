#include "engine/Register.h"

#include "engine/render/RenderTypes.h"
#include "engine/skeleton/BoneFollower.h"
#include "engine/skeleton/Skeleton.h"

namespace engine {

void RegisterEngineTypes(Types& types) {
  RegisterRenderTypes(types);
  types.Components<Skeleton, BoneFollower>();
}

}  // namespace engine
