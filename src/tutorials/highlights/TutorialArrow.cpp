/*
 * Runs an endless yoyo tween between the object's resting position and a point below it.
 */
#include "tutorials/highlights/TutorialArrow.h"

#include "engine/tween/Tweens.h"

namespace moonmill {

void TutorialArrow::Fields(engine::Archive& archive) {
  archive("DownwardsDistance", DownwardsDistance);
  archive("Duration", Duration);
}

void TutorialArrow::OnEnable() {
  // Kept from the first enable, since a later one can find the object stopped partway through a
  // bob.
  if (!_initialPosition) _initialPosition = Object().Position();
  engine::KillTweens(&Object());
  Object().SetPosition(*_initialPosition);
  engine::MoveYTo(Object(), _initialPosition->Y - DownwardsDistance, Duration)
      .Loops(engine::Tween::Forever, engine::Loop::Yoyo);
}

}  // namespace moonmill
