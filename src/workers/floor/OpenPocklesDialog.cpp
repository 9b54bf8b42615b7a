/*
 * Opens a generator's Pockles on a tap, provided the base class accepts taps, a name is set, the
 * generator's amount is above zero and the Pockles tutorial is completed.
 */
#include "workers/floor/OpenPocklesDialog.h"

#include "factory/generators/GeneratorManager.h"
#include "progression/TutorialGate.h"
#include "workers/PockleDisplay.h"
#include "workers/dialog/PocklesDialog.h"

namespace moonmill {

bool OpenPocklesDialog::WantsTaps() const {
  return ClickableSprite::WantsTaps() && !GeneratorName.empty() &&
         GeneratorManager::Instance->GetGeneratorAmount(GeneratorName) > 0 &&
         TutorialGate::IsCompleted(PockleDisplay::PocklesTutorial);
}

void OpenPocklesDialog::DoClickAction() {
  if (WantsTaps()) PocklesDialog::Show(GeneratorName);
}

}  // namespace moonmill
