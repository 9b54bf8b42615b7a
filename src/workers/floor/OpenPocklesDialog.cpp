#include "workers/floor/OpenPocklesDialog.h"

#include "factory/generators/GeneratorManager.h"
#include "progression/TutorialGate.h"
#include "workers/PockleDisplay.h"
#include "workers/dialog/PocklesDialog.h"

namespace moonmill {

void OpenPocklesDialog::DoClickAction() {
  if (GeneratorName.empty() || GeneratorManager::Instance->GetGeneratorAmount(GeneratorName) <= 0) return;
  if (TutorialGate::IsCompleted(PockleDisplay::PocklesTutorial)) PocklesDialog::Show(GeneratorName);
}

}  // namespace moonmill
