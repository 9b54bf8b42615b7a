/*
 * Shows a localised notice with the step's id when the dependency manager reports a failed or
 * stalled step, and hides it once everything has loaded. There is one label, so a later report
 * replaces the text of an earlier one.
 */
#include "data/loading/LoadingFailureNotice.h"

#include "core/startup/DependencyManager.h"
#include "engine/ui/Localization.h"

namespace moonmill {

void LoadingFailureNotice::Fields(engine::Archive& archive) {
  archive("Notice", Notice);
  archive("Label", Label);
}

void LoadingFailureNotice::OnCreate() {
  DependencyManager::OnSomethingFailed.Add(this,
                                           [this](const std::string& id) { Show("Loading_StepFailed", id); });
  DependencyManager::OnSomethingStalled.Add(
      this, [this](const std::string& id) { Show("Loading_StepStalled", id); });
  DependencyManager::OnEverythingLoaded.Add(this, [this] { Notice->SetActive(false); });
}

void LoadingFailureNotice::Show(const std::string& textKey, const std::string& stepId) {
  Notice->SetActive(true);
  Label->SetText(engine::Localization::Format(textKey, stepId));
}

}  // namespace moonmill
