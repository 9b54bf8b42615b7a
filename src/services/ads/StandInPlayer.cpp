#include "services/ads/StandInPlayer.h"

#include "engine/input/ExclusiveInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"

namespace services {

StandInPlayer::StandInPlayer() : _screen(engine::Instantiate(engine::Prefab("ads/StandInVideo"))) {
  if (!_screen) return;
  _screen->GetInChildren<engine::Button>()->OnClick.Add(this, &StandInPlayer::Skip);
  _screen->Get<engine::ExclusiveInput>()->OnBack.Add(this, &StandInPlayer::Skip);
}

StandInPlayer::~StandInPlayer() {
  if (!_screen) return;
  _screen->SetActive(false);
  engine::Destroy(_screen);
}

StandInPlayer::Progress StandInPlayer::Advance(float seconds) {
  // Tested before the time is added, so a skip wins even on the step that would have finished the
  // ad.
  if (_skipped || !_screen) return Progress::Skipped;
  _played += seconds;
  _screen->GetInChildren<engine::Slider>()->SetValue(_played / Seconds);
  // After 1.5 of the 3 seconds the slider stands at 0.5; the ad is finished at exactly 3.
  return _played < Seconds ? Progress::Playing : Progress::Finished;
}

}  // namespace services
