/*
 * Enters the engine's types in the given registry: render and UI types through functions of their
 * own, and the skeleton, animation, sound, health and physics components right here.
 */
#include "engine/Register.h"

#include "engine/audio/SoundSource.h"
#include "engine/physics/Collider.h"
#include "engine/render/RenderTypes.h"
#include "engine/skeleton/BoneFollower.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/time/HealthCounter.h"
#include "engine/tween/Animator.h"
#include "engine/ui/UiTypes.h"

namespace engine {

void RegisterEngineTypes(Types& types) {
  RegisterRenderTypes(types);
  RegisterUiTypes(types);
  types.Components<Skeleton, BoneFollower>();
  types.Components<Animator, SoundSource>();
  types.Components<HealthCounter>();
  types.Components<Body, BoxCollider, CircleCollider, PolygonCollider>();
}

}  // namespace engine
