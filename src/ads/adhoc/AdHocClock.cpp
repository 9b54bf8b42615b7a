/*
 * Shows a countdown in whole seconds while its background fades through a row of colours.
 * `Initialize` starts both, and may be called again to start over.
 */
#include "ads/adhoc/AdHocClock.h"

#include "ads/ColorRamp.h"
#include "core/helpers/LogHelper.h"
#include "core/widgets/ShownAmount.h"
#include "engine/tween/Tweens.h"
#include "progression/TutorialGate.h"

namespace moonmill {

void AdHocClock::Fields(engine::Archive& archive) {
  archive("Background", Background);
  archive("Shine", Shine);
  archive("Label", Label);
  archive("ColorsOverLifetime", ColorsOverLifetime);
}

void AdHocClock::Initialize(float stayTime) {
  if (!Background) return LogHelper::LogWarning("AdHoc Clock Background is not set");
  if (!Shine) return LogHelper::LogWarning("AdHoc Clock Shine is not set");
  if (!Label) return LogHelper::LogWarning("AdHoc Clock Label is not set");
  // Stops an earlier countdown and fade, even if the clock is then hidden; otherwise two chains of
  // `Tick` would count the same number down.
  CancelCalls();
  _fade.Kill();

  const bool shown = TutorialGate::IsCompleted(TutorialGate::Ads);
  Background->SetAlpha(shown ? 1 : 0);
  Shine->SetAlpha(shown ? 1 : 0);
  if (!shown) return Label->SetText("");
  _secondsLeft = engine::ToInt32(stayTime);
  FadeBackground(_secondsLeft);
  Tick();
}

// Whole-number division sets the pace: 30 seconds and 4 colours give 7 seconds a fade, so 3 fades
// end after 21, and the last colour holds for the other 9.
void AdHocClock::FadeBackground(int32_t seconds) {
  const auto colors = static_cast<int32_t>(ColorsOverLifetime.size());
  if (colors < 2) return;
  const int32_t secondsEach = seconds / colors;
  const auto fades = static_cast<float>(colors - 1);
  _fade =
      engine::TweenValue(this, 0.0f, fades, fades * static_cast<float>(secondsEach), [this](float position) {
        Background->Color = ColorAlong(ColorsOverLifetime, position);
      }).With(engine::Ease::Linear);
}

void AdHocClock::Tick() {
  Label->SetText(ShownNumber(_secondsLeft));
  // Compares before it subtracts, so a count from 2 shows 2, 1 and 0 and then stops.
  if (_secondsLeft-- > 0) CallAfter(1, &AdHocClock::Tick);
}

}  // namespace moonmill
