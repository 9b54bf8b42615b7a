/*
 * Shows an image to tap when stage "04_01" starts; a tap hides it and opens the dialog for
 * "generator_2".
 */
#include "tutorials/highlights/OpenPocklesDialogTutorial.h"

#include "tutorials/TutorialsEvents.h"
#include "workers/dialog/PocklesDialog.h"

namespace moonmill {

void OpenPocklesDialogTutorial::Fields(engine::Archive& archive) {
  archive("TapImage", TapImage);
  archive.Action("Tap", &OpenPocklesDialogTutorial::Tap);
}

void OpenPocklesDialogTutorial::OnEnable() {
  TutorialsEvents::OnStageStarted.Add(this, [this](const std::string&, const TutorialStageModel& stage) {
    if (stage.Name == "04_01") TapImage->SetActive(true);
  });
}

// Ends the subscription made in OnEnable, so a disabled object doesn't react and enabling it again
// doesn't subscribe twice.
void OpenPocklesDialogTutorial::OnDisable() { TutorialsEvents::OnStageStarted.RemoveAll(this); }

void OpenPocklesDialogTutorial::Tap() {
  TapImage->SetActive(false);
  PocklesDialog::Show("generator_2");
}

}  // namespace moonmill
