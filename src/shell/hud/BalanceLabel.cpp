/*
 * Draws a balance and counts it up on request. _currentValue is the number on show, which lets a
 * new count-up start where the last one stopped.
 */
#include "shell/hud/BalanceLabel.h"

#include "core/widgets/ShownAmount.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"

namespace moonmill {

void BalanceLabel::Fields(engine::Archive& archive) {
  archive("Icon", Icon);
  archive("NumberFormatterName", NumberFormatterName);
}

void BalanceLabel::UpdateLabelAnimated(float duration, float delay) {
  const double target = Balance();
  if (target == _currentValue) return;
  Punch(Object(), duration, delay);
  if (Icon) Punch(Icon->Object(), duration, delay);

  _countUp.Kill();
  _refreshedMeanwhile = false;
  _countUp = engine::TweenTo(
      this, [this] { return _currentValue; }, [this](double value) { Show(value); }, target, duration);
  _countUp.After(delay).OnComplete({this, [this] {
                                      // A count-up from 100 to 150 still heads for 150 after 30 is
                                      // spent midway. The label jumps to 120, the tween draws over
                                      // it, and this puts 120 back.
                                      if (_refreshedMeanwhile) Show(Balance());
                                    }});
}

void BalanceLabel::Show(double value) {
  _currentValue = value;
  Object().Get<engine::Label>()->SetText(ShownNumber(value, NumberFormatterName));
}

void BalanceLabel::BalanceChanged(double amount) {
  // A zero amount passes even while frozen, so it serves as a plain redraw.
  if (amount > 0 && !_isAutoUpdateOn) return;
  _refreshedMeanwhile = true;
  Show(Balance());
}

void BalanceLabel::Punch(engine::SceneObject& object, float duration, float delay) {
  constexpr int punches = 3;
  engine::CompleteTweens(&object);
  engine::PunchScale(&object, engine::Vec3::All(0.2f), duration / punches, 0, 0)
      .Loops(punches, engine::Loop::Yoyo)
      .After(delay);
}

}  // namespace moonmill
