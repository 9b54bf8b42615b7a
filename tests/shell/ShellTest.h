/*
 * Gives the shell tests a fixture for opening panels, going back and finding components, with a
 * second of game time after each panel change to let it settle.
 */
#pragma once

#include "engine/scene/Scenes.h"
#include "engine/ui/Label.h"
#include "shell/dialogs/PanelManagerInstance.h"
#include "support/GameTest.h"

namespace moonmill {

// The whole game, with shorthands for what is on the screen.
class ShellTest : public support::GameTest {
 public:
  using GameTest::GameTest;

  static std::string TopPanel() {
    const auto panel = PanelManagerInstance::Instance->MainPanelManager->GetActivePanel();
    return panel ? panel->Config.PanelName : "";
  }
  template <class T>
  static engine::Ref<T> Only() {
    // Inactive objects count too, and when several match, the first one found is returned.
    return engine::Scenes::FindAll<T>(engine::Include::Inactive).at(0);
  }
  void Show(const std::string& panelName) {
    PanelsEvents::ShowPanel(panelName);
    Game.RunSeconds(1);
  }
  void GoBack() { Drive("key back\nwait 1"); }
};

}  // namespace moonmill
