/*
 * Runs one showing of a bubble as a chain: grow, wait, shrink, return to the manager. Each stage
 * is started by the end of the one before. Hiding can cut in at any stage, because it first drops
 * whatever is pending.
 */
#include "core/widgets/InfoBubbleDialog.h"

#include "core/widgets/InfoBubbleManager.h"
#include "engine/tween/Tweens.h"

namespace moonmill {

void InfoBubbleDialog::Fields(engine::Archive& archive) {
  archive("Label", Label);
  archive("StayDuration", StayDuration);
  archive("ScaleDuration", ScaleDuration);
  archive("InScaleEase", InScaleEase);
  archive("OutScaleEase", OutScaleEase);
}

void InfoBubbleDialog::TriggerNotification(const InfoBubbleModel& model, engine::Vec2 position,
                                           std::string_view text) {
  // Kept because the end of the shrinking must tell the manager which bubble to remove.
  _model = model;
  Object().SetLocalPosition(position);
  if (Label) Label->SetText(text);
  ShowNotification();
}

void InfoBubbleDialog::ShowNotification() {
  Object().SetActive(true);
  // Grows from whatever scale the bubble has. The stay begins only when it is full size: with 0.3
  // to scale and 2 to stay, it starts to shrink after about 2.3 seconds.
  engine::ScaleTo(Object(), 1, ScaleDuration)
      .With(InScaleEase)
      .Unscaled()
      .OnComplete({this, [this] { CallAfter(StayDuration, &InfoBubbleDialog::HideNotification); }});
}

void InfoBubbleDialog::HideNotification() {
  // An early hide may meet a growth under way or a hide already scheduled, and either would
  // disturb the shrinking.
  StopAnimating();
  engine::ScaleTo(Object(), 0, ScaleDuration)
      .With(OutScaleEase)
      .Unscaled()
      .OnComplete({this, [this] { InfoBubbleManager::Instance->RemoveFromShowing(_model); }});
}

void InfoBubbleDialog::StopAnimating() {
  engine::KillTweens(&Object());
  CancelCalls();
}

}  // namespace moonmill
