/*
 * Starts a list of canvas group fades together, and ends the step by a timer of its own. The fades
 * do not report back to the step.
 */
#include "shop/sequence/FadeCanvasesGroup.h"

#include "core/helpers/LogHelper.h"
#include "engine/tween/Tweens.h"

namespace moonmill {

void CanvasGroupFadeSetting::Fields(engine::Archive& archive) {
  archive("TargetCanvasGroup", TargetCanvasGroup);
  archive("OverrideInitialValue", OverrideInitialValue);
  archive("InitialFadeValue", InitialFadeValue);
  archive("OverrideInteractionValue", OverrideInteractionValue);
  archive("InteractionFinalValue", InteractionFinalValue);
  archive("TargetFadeValue", TargetFadeValue);
  archive("AnimationSpeed", AnimationSpeed);
  archive("Ease", Ease);
}

void CanvasGroupFadeSetting::Run() const {
  if (!TargetCanvasGroup)
    return LogHelper::LogError("Fail trying to run fade setting. Null inspector reference");
  // Takes effect as the fade starts, not when it is over.
  if (OverrideInteractionValue) TargetCanvasGroup->Interactable = InteractionFinalValue;
  // Comes before the fade, which then starts from this value. Without the override it starts from
  // the present alpha.
  if (OverrideInitialValue) TargetCanvasGroup->SetAlpha(InitialFadeValue);
  engine::FadeTo(TargetCanvasGroup, TargetFadeValue, AnimationSpeed).With(Ease);
}

void FadeCanvasesGroup::Fields(engine::Archive& archive) {
  archive("Settings", Settings);
  archive("EndModuleAfterSeconds", EndModuleAfterSeconds);
}

void FadeCanvasesGroup::Execution() {
  if (!Settings) {
    LogHelper::LogError("Unable run FadeCanvasesGroup modular behavior. Null inspector reference");
    // Ends at once, so the chain goes on without the fades.
    return EndExecution();
  }
  for (const CanvasGroupFadeSetting& setting : *Settings) setting.Run();
  // With 1 second here and a fade of 2 seconds, the next step begins while the fade is half way
  // through.
  CallAfter(EndModuleAfterSeconds, [this] { EndExecution(); });
}

}  // namespace moonmill
