/*
 * Decides whether a click on the bottle counts, and passes it on. Panel events switch _canShake,
 * WantsTaps combines that with the game state, and OnColliderClick then starts the shake, raises
 * OnBottleTapped for the neck and the sparkle, and plays the sound.
 */
#include "factory/bottles/BottleTap.h"

#include "core/panels/PanelsEvents.h"
#include "engine/input/Input.h"
#include "factory/bottles/ShakeSource2D.h"
#include "factory/frenzy/Rage.h"
#include "shell/audio/AudioManager.h"
#include "shell/dialogs/PanelManagerInstance.h"
#include "shell/navigation/GameStateManager.h"
#include "tutorials/TutorialsManager.h"

namespace moonmill {

namespace {

// The one panel that asks for taps on the bottle.
constexpr const char* TapTutorialPanel = "02_02";

}  // namespace

void BottleTap::Fields(engine::Archive& archive) { archive("shake", shake); }

void BottleTap::OnEnable() {
  PanelsEvents::OnPanelShown.Add(this, &BottleTap::PanelShown);
  PanelsEvents::OnPanelHidden.Add(this, &BottleTap::PanelHidden);
}

void BottleTap::OnDisable() {
  PanelsEvents::OnPanelShown.RemoveAll(this);
  PanelsEvents::OnPanelHidden.RemoveAll(this);
}

void BottleTap::PanelShown(const PanelModel& panel, int) {
  // The tap tutorial's own panel must not block the taps it asks for.
  if (PanelManagerInstance::Instance && panel.Config.PanelName != TapTutorialPanel) _canShake = false;
}

void BottleTap::PanelHidden() {
  if (const auto panels = PanelManagerInstance::Instance) {
    // One panel closing is not enough, since another may still be open. Only the back manager may
    // keep a panel, and only the tap tutorial's.
    if (panels->MainPanelManager->GetActivePanel() || panels->TutorialPanelManager_Front->GetActivePanel())
      return;
    const auto back = panels->TutorialPanelManager_Back->GetActivePanel();
    if (back && back->Config.PanelName != TapTutorialPanel) return;
  }
  _canShake = true;
}

bool BottleTap::WantsTaps() const {
  return _canShake && GameStateManager::Instance->CurrentGameState() == GameState::WORKSHOP;
}

void BottleTap::OnColliderClick() {
  if (!WantsTaps()) return;
  shake->StartShake({0.005f, 0.03f}, {2, 2}, 100, 0.25f, 10);
  // Without a touch to report, the position is that of a default Touch.
  OnBottleTapped.Raise(engine::Input::FirstTouch().value_or(engine::Touch()).Position, false);
  // A tap itself feeds Rage only during this tutorial; otherwise eaten pieces do.
  if (TutorialsManager::Instance->TutorialRunning() == "02_Tap") Rage::Instance->AddGlimmetToRage(1, true);
  if (AudioManager::Instance) AudioManager::Instance->PlayCustomVolume("bottle_tap", 0.1f);
}

}  // namespace moonmill
