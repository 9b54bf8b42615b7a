/*
 * Works out the main panel manager's back button afresh in each late update, so no tutorial event
 * has to be handled to lock or release it.
 */
#include "tutorials/TutorialBackKeyLock.h"

#include <algorithm>

#include "core/panels/PanelsManager.h"
#include "shell/dialogs/PanelManagerInstance.h"
#include "tutorials/TutorialsManager.h"

namespace moonmill {

void TutorialBackKeyLock::Fields(engine::Archive& archive) { archive("OpenStages", OpenStages); }

void TutorialBackKeyLock::OnLateUpdate() {
  const auto& tutorials = *TutorialsManager::Instance;
  // Stages match by exact name, and an empty list locks the key for the whole tutorial.
  PanelManagerInstance::Instance->MainPanelManager->UseBackButton =
      !tutorials.IsAnyTutorialRunning() ||
      std::ranges::find(OpenStages, tutorials.StageRunning()) != OpenStages.end();
}

}  // namespace moonmill
