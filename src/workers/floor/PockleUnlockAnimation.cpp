/*
 * Brings a Pockle into view, either with a scroll and a pop-in or at once. Both ways end in
 * Complete, which empties the stored callback before running it, so it runs for one show only.
 */
#include "workers/floor/PockleUnlockAnimation.h"

#include "engine/tween/Tweens.h"
#include "factory/camera/Scroll.h"

namespace moonmill {
namespace {

constexpr engine::Vec3 PockleRestScale{0.8f, 0.8f, 1};

}  // namespace

void PockleUnlockAnimation::Animate(bool skipAnimation) {
  if (!skipAnimation) {
    Scroll::Instance->SetScrollPosition(Object().WorldPosition(), 0.55f, engine::Ease::OutBack,
                                        {this, &PockleUnlockAnimation::PopIn}, 0.5f);
    return;
  }
  Scroll::Instance->SetScrollPosition(Object().WorldPosition());
  Object().SetScale(PockleRestScale);
  Object().SetActive(true);
  Complete();
}

void PockleUnlockAnimation::PopIn() {
  // Shrunk before it is activated, so it does not flash at its old size.
  Object().SetScale({0, 0, 1});
  Object().SetActive(true);
  engine::ScaleTo(Object(), PockleRestScale, 0.65f)
      .With(engine::Ease::OutBack)
      .OnComplete({this, &PockleUnlockAnimation::Complete});
  if (Particle) Particle->Play();
}

}  // namespace moonmill
