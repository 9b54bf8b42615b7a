/*
 * Moves a piece that enters this hat's trigger to the position of the hat named by
 * `DestinationName`, and plays the effects of both. A hat with a destination also bobs up and
 * down.
 */
#include "factory/obstacles/HatPortal.h"

#include "engine/math/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Animator.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "factory/machines/Drop.h"

namespace moonmill {

void HatPortal::OnEnable() {
  // A hat that pieces only come out of does nothing with what falls into it, and its trigger would have the
  // physics world search for that every step.
  if (DestinationName.empty()) {
    for (const auto& collider : Object().GetAll<engine::Collider>()) {
      if (collider->Kind == engine::ColliderKind::Trigger) collider->SetEnabled(false);
    }
  }
  // A tween already held is kept, so enabling the hat again does not stack a second bob on the
  // first.
  if (DestinationName.empty() || _bob) return;
  // A draw of -0.3 becomes no delay and 2.4 stays 2.4, which keeps several hats from bobbing in
  // step.
  const float delay = std::max(0.0f, engine::Chance().Range(-0.5f, 5.0f));
  _bob = engine::MoveYTo(Object(), Object().Position().Y - 0.2f, 1)
             .With(engine::Ease::InOutSine)
             .Loops(engine::Tween::Forever, engine::Loop::Yoyo)
             .After(delay);
}

void HatPortal::OnTriggerEnter(engine::Collider& other) {
  // The search is made at the first contact only. The flag is set even when no hat is found, so a
  // wrong name is not looked up again for each piece.
  if (!std::exchange(_initialized, true) && !DestinationName.empty()) {
    if (const auto destination = engine::Scenes::Find(DestinationName))
      _destinationHatPortal = destination->Get<HatPortal>();
  }
  if (!_destinationHatPortal || !other.Object().Get<Drop>()) return;
  other.Object().SetWorldPosition(_destinationHatPortal->Object().WorldPosition());
  Play();
  _destinationHatPortal->Play();
}

void HatPortal::Play() {
  if (const auto particles = Object().GetInChildren<engine::ParticleSystem>()) particles->Play();
  if (const auto animator = Object().Get<engine::Animator>()) animator->Play("HatAction");
}

}  // namespace moonmill
