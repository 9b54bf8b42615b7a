#pragma once

#include "core/panels/PanelsManager.h"
#include "shell/dialogs/PanelManagerInstance.h"
#include "tutorials/TutorialsManager.h"

namespace moonmill {

// Switches the back key off while a tutorial runs: it would close the very dialog that a stage points into.
class TutorialBackKeyLock : public engine::Component {
 private:
  void OnLateUpdate() override {
    PanelManagerInstance::Instance->MainPanelManager->UseBackButton =
        !TutorialsManager::Instance->IsAnyTutorialRunning();
  }
};

}  // namespace moonmill
