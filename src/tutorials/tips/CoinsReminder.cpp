/*
 * Queues a quick tip once the player holds enough of the upgrade currency. Changes of balance,
 * finished tutorials and changes of game state all lead to the same check, and the first that
 * passes hands the tip to the panel manager to show when nothing else is showing. A player flag,
 * set as the tip is dismissed, keeps later checks from passing.
 */
#include "tutorials/tips/CoinsReminder.h"

#include "data/player/PlayerEvents.h"
#include "data/player/PlayerManager.h"
#include "engine/ui/Localization.h"
#include "progression/ProgressionManager.h"
#include "shell/dialogs/PanelManagerInstance.h"
#include "shell/navigation/GameStateManager.h"
#include "tutorials/TutorialsEvents.h"
#include "tutorials/TutorialsManager.h"
#include "tutorials/tips/QuickTipsDialogPanel.h"

namespace moonmill {

namespace {
constexpr auto CoinsReminderFlag = "CoinsReminder_Shown";
constexpr int CoinsReminderPriority = -160;
}  // namespace

void CoinsReminder::OnCreate() {
  PlayerEvents::OnCurrencyBalanceChanged.Add(this, [this](const std::string& key, int32_t) {
    if (key == CurrencyKeys::Upgrade) TryToQueue();
  });
  TutorialsEvents::OnTutorialCompleted.Add(this, &CoinsReminder::TryToQueue);
  GameStateManager::OnGameStateChanged.Add(this, &CoinsReminder::TryToQueue);
}

bool CoinsReminder::CanBeSeen() const {
  const auto player = PlayerManager::Instance;
  if (!player || !ProgressionManager::Instance || !GameStateManager::Instance || !TutorialsManager::Instance)
    return false;
  // With CoinsValue at 20, a balance of 20 passes and 19 does not.
  return ProgressionManager::Instance->GetCurrentProgressionLevelNumber() == 0 &&
         GameStateManager::Instance->CurrentGameState() == GameState::WORKSHOP &&
         !player->GetFlag(CoinsReminderFlag) &&
         player->GetCurrencyBalance(CurrencyKeys::Upgrade) >= CoinsValue &&
         !TutorialsManager::Instance->IsAnyTutorialRunning();
}

void CoinsReminder::TryToQueue() {
  if (_pending || !CanBeSeen()) return;
  // Never cleared, so this component queues the tip at most once, even while the flag is still
  // unset.
  _pending = true;
  PanelManagerInstance::Instance->ShowWhenNothingShowing(&CoinsReminder::Show, CoinsReminderPriority);
}

void CoinsReminder::Show() {
  PanelsEvents::ShowPanel("QuickTipsDialogPanel", PanelBehavior::Queue, [](PanelGameObject* panel) {
    // Set on dismissal, not on showing: a tip that was never tapped away can come back with a new
    // component.
    const auto dismissed = [] { PlayerManager::Instance->SetFlag(CoinsReminderFlag, true); };
    if (const auto tip = panel->Object().Get<QuickTipsDialogPanel>()) {
      tip->InitializeQuickTips(engine::Localization::Get("FTUE_dialog_31"), dismissed, 0);
    }
  });
}

}  // namespace moonmill
