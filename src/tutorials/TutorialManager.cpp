/*
 * Moves a counter along the row of objects: NewStep saves it and OnCreate reads it back at the
 * next start.
 */
#include "tutorials/TutorialManager.h"

#include "engine/platform/Preferences.h"

namespace moonmill {

namespace {
constexpr auto StepPreference = "tutorialProgress";
}

void TutorialManager::Fields(engine::Archive& archive) {
  archive("steps", steps);
  archive.Action("NewStep", &TutorialManager::NewStep);
}

void TutorialManager::OnCreate() {
  const int saved = std::max(engine::Preferences::GetInt(StepPreference), 0);
  // The size is signed, so an empty row gives -1 here and switches off before anything is indexed.
  off = saved >= std::ssize(steps) - 1;
  if (off) return;
  currentStep = saved;
  steps[currentStep]->SetActive(true);
}

void TutorialManager::NewStep() {
  if (off) return;
  engine::Preferences::SetInt(StepPreference, ++currentStep);
  off = currentStep >= std::ssize(steps);
  for (int step = 0; step < currentStep; ++step) steps[step]->SetActive(false);
  if (!off) steps[currentStep]->SetActive(true);
}

}  // namespace moonmill
