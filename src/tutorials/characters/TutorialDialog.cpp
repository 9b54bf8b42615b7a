/*
 * Grows a speech bubble to full scale and then, after a delay, reveals a button that completes the
 * running tutorial's current stage. Hiding shrinks it to nothing and deactivates it before calling
 * back. The tweens and the delay both run on real time.
 */
#include "tutorials/characters/TutorialDialog.h"

#include "tutorials/TutorialsManager.h"

namespace moonmill {

void TutorialDialog::Fields(engine::Archive& archive) {
  archive("Text", Text);
  archive("Tip", Tip);
  archive("NextButton", NextButton);
  archive("AnimationTime", AnimationTime);
  archive("AnimationEase", AnimationEase);
}

void TutorialDialog::Setup() {
  // UpdateTip scales from this original width. Scaling the current one would compound: two calls
  // with 0.5 would leave a quarter of the width.
  _intialScale = Tip->Scale();
  Object().SetActive(false);
}

void TutorialDialog::ShowDialog(const std::string& localizationKey, float nextDelay) {
  Object().SetActive(true);
  Text->SetKey(localizationKey);
  Text->Object().SetScale({1, 1, 0});
  NextButton->Object().SetActive(false);
  // The delay counts from the end of the growth. Zero brings the button with no further wait, and
  // a negative value never starts the routine, so the button stays hidden.
  const auto grown = [this, nextDelay] {
    if (nextDelay >= 0) StartRoutine(ShowNext(nextDelay));
  };
  engine::ScaleTo(Object(), 1, AnimationTime).With(AnimationEase).Unscaled().OnComplete({this, grown});
}

engine::Routine TutorialDialog::ShowNext(float delay) {
  // The dialog is reused between stages, so the models of the last showing have to go, or the
  // button would also complete an old stage. The new one is built before the delay, from the stage
  // current at that moment.
  NextButton->TriggerModels.clear();
  if (const auto tutorial =
          TutorialsManager::Instance->GetTutorial(TutorialsManager::Instance->TutorialRunning())) {
    NextButton->TriggerModels.push_back({.TutorialId = tutorial->TutorialId,
                                         .StageName = tutorial->CurrentStage.value_or(""),
                                         .TriggerType = TutorialTriggerType::OnClick,
                                         .Action = TutorialAction::CompleteStage,
                                         .ListenForRetriggers = false});
  }
  co_await engine::RealSeconds(delay);
  NextButton->Object().SetActive(true);
}

void TutorialDialog::HideDialog(const engine::Callback<>& callback) {
  const auto gone = [this, callback] {
    Object().SetActive(false);
    callback();
  };
  engine::ScaleTo(Object(), 0, AnimationTime).With(AnimationEase).Unscaled().OnComplete({this, gone});
}

void TutorialDialog::UpdateTip(float value) {
  Tip->SetScale({_intialScale.X * value, _intialScale.Y, _intialScale.Z});
}

}  // namespace moonmill
