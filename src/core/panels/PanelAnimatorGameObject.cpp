/*
 * Starts the matching clip, then lets the base class raise the event and give the duration. The
 * clip's own length is not asked for, so InDuration and OutDuration have to agree with it.
 */
#include "core/panels/PanelAnimatorGameObject.h"

#include "engine/tween/Animator.h"

namespace moonmill {

void PanelAnimatorGameObject::Fields(engine::Archive& archive) {
  PanelGameObject::Fields(archive);
  archive("InAnimationName", InAnimationName);
  archive("OutAnimationName", OutAnimationName);
}

float PanelAnimatorGameObject::StartShowing() {
  if (const auto animator = Object().Get<engine::Animator>()) animator->Play(InAnimationName);
  return PanelGameObject::StartShowing();
}

float PanelAnimatorGameObject::StartHiding() {
  if (const auto animator = Object().Get<engine::Animator>()) animator->Play(OutAnimationName);
  return PanelGameObject::StartHiding();
}

}  // namespace moonmill
