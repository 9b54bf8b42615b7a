/*
 * Keeps a stack of watched videos as two saved player values, a counter and a start time, and
 * derives the expiry from them as start plus count times duration. AdWatched raises the counter
 * and, for the first video, sets the start, adds the multiplier and arms a delayed check.
 * CheckIfShouldUnstack later drops the videos whose time is spent, moves the start along and arms
 * the next check. Time travel and the end of offline processing run the same check. Subclasses
 * replace the storage and the rules through the virtual methods.
 */
#include "ads/stack/AdBonusManager.h"

#include "core/helpers/ConfigHelper.h"
#include "core/helpers/LogHelper.h"
#include "core/helpers/TimeHelper.h"
#include "core/modifiers/GameplayModifiersManager.h"
#include "core/modifiers/GeneratorMultipliers.h"
#include "data/player/PlayerManager.h"
#include "factory/idle/IdleUserManager.h"
#include "factory/tick/ResourceGenerationManager.h"
#include "shell/notifications/LocalNotificationsManager.h"
#include "shop/events/LimitedTimeEventsManager.h"

namespace moonmill {

namespace {

constexpr const char* AdsStacked = "AdsStacked";
constexpr const char* AdsStarted = "AdsStarted";
// Must be the same tag for adding and removing, since RemoveAdBonusModifier finds the multiplier
// by it alone.
constexpr const char* PlainBonusTag = "AdBonus";
constexpr const char* NoAdBonus = "NoAdBonus";

}  // namespace

void AdBonusManager::OnEnable() {
  LoadableSingleton::OnEnable();
  PlayerManager::OnTimeTravelApplied.Add(this, &AdBonusManager::TimeTravelApplied);
  ResourceGenerationManager::OnProcessOfflineFinished.Add(this, &AdBonusManager::OfflineFinished);
  IdleUserManager::OnIdleUserSaved.Add(this, &AdBonusManager::ScheduleNoAdsNotification);
}

void AdBonusManager::OnDisable() {
  PlayerManager::OnTimeTravelApplied.RemoveAll(this);
  ResourceGenerationManager::OnProcessOfflineFinished.RemoveAll(this);
  IdleUserManager::OnIdleUserSaved.RemoveAll(this);
}

std::string AdBonusManager::ConfigurationKey() {
  return LimitedTimeEventsManager::Instance->GetConfigurationMapping("ads", true);
}

void AdBonusManager::StartLoading() {
  // Without a readable configuration the defaults apply: a maximum of 0 videos, so CanWatchMoreAds
  // refuses.
  _adsModel = ConfigHelper::LoadConfig<AdsModel>(ConfigurationKey()).value_or(AdsModel());
  // Puts back the multiplier of a bonus still running from an earlier session. No check is armed
  // here; that comes from OfflineFinished or TimeTravelApplied.
  if (IsAdBonusActive()) {
    AddAdBonusModifier();
    ScheduleExpiryNotification();
  } else {
    ScheduleNoAdsNotification();
  }
  FinishedLoading(true);
}

int AdBonusManager::GetAmountStackedAds() const { return PlayerManager::Instance->GetCounter(AdsStacked); }

int64_t AdBonusManager::GetBonusExpirationTime() const {
  return PlayerManager::Instance->GetTimer(AdsStarted) + GetTotalBonusDuration();
}

bool AdBonusManager::IsAdBonusActive() const {
  return TimeHelper::GetTimeInServer() < GetBonusExpirationTime();
}

int64_t AdBonusManager::GetBonusTimeRemaining() const {
  const int64_t expiry = GetBonusExpirationTime();
  return expiry <= 0 ? 0 : expiry - TimeHelper::GetTimeInServer();
}

void AdBonusManager::AdWatched() {
  if (!CanWatchMoreAds())
    return LogHelper::LogWarning("Player is trying to watch ads, but he can't watch any more");
  const int count = GetAmountStackedAds();
  // Comes before the notification below, whose expiry is worked out from this counter.
  PlayerManager::Instance->SetCounter(AdsStacked, count + 1);
  // Later videos just lengthen the total, so the start, the one multiplier and the pending check
  // for the oldest video stay as they are.
  if (count == 0) {
    PlayerManager::Instance->SetTimer(AdsStarted, TimeHelper::GetTimeInServer());
    AddAdBonusModifier();
    CheckUnstackAfter(_adsModel.AdBonusDuration + 1);
  }
  ScheduleExpiryNotification();
  OnAdStacked.Raise();
}

void AdBonusManager::CheckIfShouldUnstack() {
  const int count = GetAmountStackedAds();
  if (count == 0) return;
  // At least 1, because the duration divides below and an unset configuration leaves it at 0.
  const int64_t duration = std::max(_adsModel.AdBonusDuration, 1);
  const int64_t remaining = GetBonusTimeRemaining();
  // Counts the videos used up. With a duration of 100, 3 videos and 150 seconds left, 150 / 100
  // gives 1 whole video behind the current one, so 3 - 1 - 1 = 1 is spent.
  const int spent = remaining <= 0 ? count : count - 1 - static_cast<int>(remaining / duration);
  if (spent > 0) {
    PlayerManager& player = *PlayerManager::Instance;
    player.SetCounter(AdsStacked, count - spent);
    // The start moves forward by just what the smaller counter takes off, so the expiry, and with
    // it `remaining`, is unchanged.
    player.SetTimer(AdsStarted, player.GetTimer(AdsStarted) + spent * duration);
    if (spent == count) RemoveAdBonusModifier();
    OnAdUnstacked.Raise();
  }
  // Wakes one second past the next boundary: 150 % 100 + 1 = 51. Exactly on a boundary the
  // division would still count the ended video as unspent.
  if (remaining > 0) CheckUnstackAfter(remaining % duration + 1);
}

void AdBonusManager::CheckUnstackAfter(int64_t seconds) {
  // Keeps a single check pending, so a new one replaces the old.
  StopAllRoutines();
  StartRoutine(WaitUntilCheckUnstack(seconds));
}

// By the server clock, which goes on through a pause.
engine::Routine AdBonusManager::WaitUntilCheckUnstack(int64_t seconds) {
  // A fixed deadline, so late wake-ups of the loop don't add up.
  const int64_t due = TimeHelper::GetTimeInServer() + seconds;
  while (TimeHelper::GetTimeInServer() < due) co_await engine::Seconds(1);
  CheckIfShouldUnstack();
}

void AdBonusManager::AddAdBonusModifier() {
  const auto modifier = std::make_shared<AllGeneratorBonusMultiplier>();
  modifier->Group = "AdBonus";
  modifier->Tag = PlainBonusTag;
  modifier->Multiplier = _adsModel.AdBonusMultiplier;
  GameplayModifiersManager::Instance->ApplyGameplayModifier(modifier);
}

void AdBonusManager::RemoveAdBonusModifier() {
  GameplayModifiersManager::Instance->RemoveGameplayModifiersWithTag(PlainBonusTag);
}

void AdBonusManager::ScheduleExpiryNotification() const {
  if (const auto notifications = LocalNotificationsManager::Instance)
    notifications->SendNotification("AdBonusExpires", static_cast<double>(GetBonusTimeRemaining()));
}

void AdBonusManager::ScheduleNoAdsNotification() {
  const auto notifications = LocalNotificationsManager::Instance;
  if (!notifications) return;
  if (GetAmountStackedAds() == 0) return notifications->SendNotification(NoAdBonus, 0.0);
  for (const LocalNotificationModel& model : notifications->GetLocalNotifications()) {
    // An id of -1 is skipped as having nothing to cancel.
    if (model.Id == NoAdBonus && model.LastNotifId != -1)
      notifications->CancelNotification(model.LastNotifId);
  }
}

}  // namespace moonmill
