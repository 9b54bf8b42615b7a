/*
 * Points at an offer and mirrors its countdown. A linear tween runs a share from 1 to 0 over the
 * stay time, and each step copies the given label's text, fills the slider and recolours both
 * images.
 */
#include "ads/adhoc/AdHocPointerIndicator.h"

#include "ads/ColorRamp.h"
#include "engine/tween/Tweens.h"

namespace moonmill {

void AdHocPointerIndicator::Fields(engine::Archive& archive) {
  PointerIndicator::Fields(archive);
  archive("TimeLabel", TimeLabel);
  archive("SliderImage", SliderImage);
  archive("CenterImage", CenterImage);
  archive("ProgressionColorGradient", ProgressionColorGradient);
}

void AdHocPointerIndicator::Initialize(engine::Ref<engine::SceneObject> target,
                                       engine::Ref<engine::Label> timeLabel, float stayTime) {
  Initialize(target);
  const auto show = [this, timeLabel](float share) {
    if (timeLabel) TimeLabel->SetText(timeLabel->Text());
    SliderImage->FillAmount = share;
    const float last = static_cast<float>(ProgressionColorGradient.size()) - 1;
    // With three colours `last` is 2, so half the time left gives position 1.
    SliderImage->Color = CenterImage->Color = ColorAlong(ProgressionColorGradient, share * last);
  };
  // Without this, a second offer would leave two tweens writing to the same images.
  _countdown.Kill();
  _countdown = engine::TweenValue(this, 1.0f, 0.0f, stayTime, show).With(engine::Ease::Linear);
}

}  // namespace moonmill
