/*
 * Turns game events into red dots for the main, map, shop, decoration and new-manager ids. While
 * enabled it listens to static events, and each handler either sets a dot outright or works it out
 * again from what the managers now hold. Changes go through `SetDot`, which does nothing when the
 * dot is already as asked. The item check joins `OnItemsAdded` late, in
 * `CheckInitialNotifications`, and the offline and appointment checks run again when the game
 * regains focus.
 */
#include "shell/badges/GlimmetInGameNotifications.h"

#include <algorithm>
#include <cmath>

#include "core/startup/DependencyManager.h"
#include "data/items/ItemsManager.h"
#include "data/player/GlimmetPlayerManager.h"
#include "data/player/PlayerManager.h"
#include "factory/generators/GeneratorManager.h"
#include "factory/offline/OfflineManager.h"
#include "factory/upgrades/GlimmetGeneratorGridItem.h"
#include "progression/appointments/MapAppointmentsManager.h"
#include "progression/decorations/DecorationsManager.h"
#include "shop/screen/GlimmetShopDialog.h"
#include "workers/PocklesManager.h"

namespace moonmill {

// An empty id never counts as new. The method is static, so it can serve below as the predicate
// for a list of ids.
bool GlimmetInGameNotifications::IsNewManagerNotificationActiveFor(const std::string& pockleId) {
  return !pockleId.empty() && GlimmetPlayerManager::Instance->ItemHasNeverBeenSeen(pockleId);
}

void GlimmetInGameNotifications::CheckInitialNotifications() {
  // Not before now, so that the roster has marked a new Pockle by the time this hears of its card.
  PlayerManager::OnItemsAdded.Add(this, &GlimmetInGameNotifications::CheckForNewItems);
  CheckNextAppointmentTime();
  StartRoutine(CheckWelcomeBack());
}

void GlimmetInGameNotifications::OnEnable() {
  using Self = GlimmetInGameNotifications;
  InGameNotificationManager::OnEnable();
  MapAppointmentsManager::OnMapAppointmentCollected.Add(this, [this] {
    // The dot goes off before the next time is looked up. If another appointment is already due,
    // the check lights it again; in the other order that dot would be lost.
    SetDot(MAP_SCREEN_NOTIFICATION, false);
    CheckNextAppointmentTime();
  });
  MapAppointmentsManager::OnMapAppointmentUnlocked.Add(this, &Self::CheckNextAppointmentTime);
  OfflineManager::OnOfflineClaimed.Add(this, [this] { SetDot(MAIN_SCREEN_NOTIFICATION, false); });
  GlimmetShopDialog::OnFreeItemReady.Add(this, [this] { SetDot(SHOP_SCREEN_NOTIFICATION, true); });
  GlimmetShopDialog::OnFreeItemNotReady.Add(this, [this] { SetDot(SHOP_SCREEN_NOTIFICATION, false); });
  DependencyManager::OnEverythingLoaded.Add(this, &Self::CheckForNewItems);
  DecorationsManager::OnDecorationUnselected.Add(this, &Self::CheckForDecorationItems);
  DecorationsManager::OnDecorationSelected.Add(this, &Self::CheckForDecorationItems);
  DecorationsManager::OnDecorationChanged.Add(this, &Self::CheckForDecorationItems);
  // Before loading ends this is left to `CheckInitialNotifications`. `OnDisable` drops the
  // subscription, so a later enabling has to restore it here.
  if (IsLoaded) PlayerManager::OnItemsAdded.Add(this, &Self::CheckForNewItems);
  GlimmetGeneratorGridItem::OnManagerSelectionClosed.Add(this, &Self::CheckForNewManagerItems);
  // A machine's own dialog has no strip to close.
  PocklesManager::OnPockleChanged.Add(this, &Self::CheckForNewManagerItems);
}

// The events are static and the handlers use `this`, so one left behind could run on a destroyed
// component. Each event added in `OnEnable` needs its line here.
void GlimmetInGameNotifications::OnDisable() {
  MapAppointmentsManager::OnMapAppointmentCollected.RemoveAll(this);
  MapAppointmentsManager::OnMapAppointmentUnlocked.RemoveAll(this);
  OfflineManager::OnOfflineClaimed.RemoveAll(this);
  GlimmetShopDialog::OnFreeItemReady.RemoveAll(this);
  GlimmetShopDialog::OnFreeItemNotReady.RemoveAll(this);
  DependencyManager::OnEverythingLoaded.RemoveAll(this);
  DecorationsManager::OnDecorationUnselected.RemoveAll(this);
  DecorationsManager::OnDecorationSelected.RemoveAll(this);
  DecorationsManager::OnDecorationChanged.RemoveAll(this);
  PlayerManager::OnItemsAdded.RemoveAll(this);
  GlimmetGeneratorGridItem::OnManagerSelectionClosed.RemoveAll(this);
  PocklesManager::OnPockleChanged.RemoveAll(this);
}

void GlimmetInGameNotifications::OnFocus(bool focused) {
  if (!focused || !IsLoaded) return;
  StartRoutine(CheckWelcomeBack());
  // Asks afresh for the time left: if a call is pending in 600 seconds but only 100 remain, one of
  // 100 seconds replaces it.
  CheckNextAppointmentTime();
}

void GlimmetInGameNotifications::SetDot(const std::string& id, bool shown) {
  if (shown == HasActiveNotification(id)) return;
  if (shown) {
    ShowNotification(id);
  } else {
    ClearNotification(id);
  }
}

// Only ever lights the dot; `OnOfflineClaimed` puts it out. The wait lets the rest of the frame's
// updates run before the offline state is read.
engine::Routine GlimmetInGameNotifications::CheckWelcomeBack() {
  co_await engine::EndOfFrame();
  const auto offline = OfflineManager::Instance;
  if (offline && offline->ShowWelcomeBackPanel() && offline->EarningsWaiting() > 0)
    SetDot(MAIN_SCREEN_NOTIFICATION, true);
}

// Zero or less means an appointment is due now. An infinite time fails both tests and schedules
// nothing.
void GlimmetInGameNotifications::CheckNextAppointmentTime() {
  const double seconds = MapAppointmentsManager::Instance->GetTimeUntilNextAppointment();
  if (seconds <= 0) {
    SetDot(MAP_SCREEN_NOTIFICATION, true);
  } else if (std::isfinite(seconds)) {
    // Without this, each check would leave one more call pending, set for an outdated time.
    _scheduleAppontment.Cancel();
    _scheduleAppontment = CallAfter(seconds, [this] { SetDot(MAP_SCREEN_NOTIFICATION, true); });
  }
}

void GlimmetInGameNotifications::CheckForNewItems() {
  CheckForDecorationItems();
  CheckForNewManagerItems();
}

void GlimmetInGameNotifications::CheckForDecorationItems() {
  const auto isUnseen = [](const auto& item) {
    return GlimmetPlayerManager::Instance->ItemHasNeverBeenSeen(item->ItemName);
  };
  // Worked out from all decorations each time, so the same call lights the dot and puts it out
  // once no unseen one is left.
  SetDot(DECORATION_SCREEN_NOTIFICATION,
         std::ranges::any_of(ItemsManager::Instance->GetAllItemsOfClass(ItemClasses::Decoration), isUnseen));
}

void GlimmetInGameNotifications::CheckForNewManagerItems() {
  const auto hasUnseenPockle = [](const auto& generator) {
    return std::ranges::any_of(PocklesManager::Instance->GetPockleIdsObtainedForGenerator(generator->Name),
                               IsNewManagerNotificationActiveFor);
  };
  SetDot(NEW_MANANGER_NOTIFICATION,
         std::ranges::any_of(GeneratorManager::Instance->GetGenerators(), hasUnseenPockle));
}

}  // namespace moonmill
