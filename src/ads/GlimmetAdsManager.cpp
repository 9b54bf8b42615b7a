/*
 * Adds the game's own rules to the ad manager: its own analytics events for rewarded videos, a
 * list of bonuses to look up, the dialogs that offer a video, and a daily allowance of potions.
 * The potions live in the player's data as a counter and a timer under one key. They are refilled
 * when loading starts, and the timer is set only by the first spend after a refill, so the day
 * runs from that spend.
 */
#include "ads/GlimmetAdsManager.h"

#include "ads/confirm/WatchAdDialog.h"
#include "ads/stack/StackableAdDialog.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/helpers/TimeHelper.h"
#include "core/panels/PanelGameObject.h"
#include "core/panels/PanelsEvents.h"
#include "data/player/PlayerManager.h"
#include "data/title/TitleManager.h"
#include "engine/serial/NumberText.h"

namespace moonmill {

void GlimmetAdsManager::Fields(engine::Archive& archive) {
  AdsManager::Fields(archive);
  archive("AdBonuses", AdBonuses);
}

// The refill reads the player's and the title's data, so both managers have to exist by now.
void GlimmetAdsManager::StartLoading() {
  AdsManager::StartLoading();
  RefillPockleAdsPotions();
}

// Replaces the base method without calling it, or the start would be tracked under both event
// names. It therefore has to set `_placementId` itself before `RequestVideo` reads it.
void GlimmetAdsManager::ShowRewardedVideo(const std::string& placementId) {
  // Raised first, because `RequestVideo` may close the request before it returns.
  OnAboutToShowAd.Raise();
  _placementId = placementId;
  AnalyticsManager::Instance->TrackCustomEvent("ADS_AD_STARTED",
                                               {{"ad_type", "rewarded"}, {"placement", placementId}});
  RequestVideo();
}

void GlimmetAdsManager::RewardedVideoClosed(bool finished) {
  // Every request ends with false, so only the true of an earned reward is tracked, once for each
  // video.
  if (!finished) return;
  AnalyticsManager::Instance->TrackCustomEvent("ADS_AD_SHOWN",
                                               {{"ad_type", "rewarded"}, {"placement", _placementId}});
}

void GlimmetAdsManager::RewardedVideoShowFailed(const std::string& error) {
  AnalyticsManager::Instance->TrackCustomEvent(
      "ADS_AD_FAILED", {{"ad_type", "rewarded"}, {"placement", _placementId}, {"reason", error}});
}

// Skips null entries in the list, and takes the first bonus when two share an id.
std::shared_ptr<IAdBonus> GlimmetAdsManager::GetAdBonus(const std::string& id) const {
  const auto found =
      std::ranges::find_if(AdBonuses, [&](const auto& bonus) { return bonus && bonus->BonusId == id; });
  return found == AdBonuses.end() ? nullptr : *found;
}

void GlimmetAdsManager::ShowRewardedVideoWithConfirmation(std::shared_ptr<IAdBonus> adReward,
                                                          const std::string& banner,
                                                          const std::string& placementId,
                                                          const engine::Callback<>& watchedCallback,
                                                          const engine::Callback<>& canceledCallback,
                                                          PanelBehavior panelBehavior) {
  // Captures by value, so that the callbacks, the texts and the shared bonus stay alive if the
  // panel is set up after this method has returned. `adReward` is dereferenced there and must not
  // be null.
  const auto initialize = [=](PanelGameObject* panel) {
    if (const auto dialog = panel->Object().Get<WatchAdDialog>())
      dialog->InitializeWatchAdDialog(banner, placementId, *adReward, watchedCallback, canceledCallback);
  };
  PanelsEvents::ShowPanel("WatchAdDialog", panelBehavior, {this, initialize});
}

void GlimmetAdsManager::ShowStackableAdDialog() {
  PanelsEvents::ShowPanel("StackableAdDialog", PanelBehavior::RemoveFromStack, [](PanelGameObject* panel) {
    if (const auto dialog = panel->Object().Get<StackableAdDialog>())
      dialog->InitializeWatchStackableAdsDialog();
  });
}

// An elapsed time of 86,399 seconds leaves the counter alone, and 86,400 refills it. The counter
// is set to the allowance rather than raised by it, so leftover potions do not add up, and
// refilling again before any spend changes nothing.
void GlimmetAdsManager::RefillPockleAdsPotions() {
  constexpr int64_t Day = 86400;
  PlayerManager& player = *PlayerManager::Instance;
  const int64_t refilled = TimeHelper::CountedFrom(POCKLE_ADS_POTIONS, player.GetTimer(POCKLE_ADS_POTIONS));
  if (TimeHelper::GetTimeElapsedSinceEvent(refilled) < Day) return;
  const std::string allowance = TitleManager::Instance->GetFromTitleData("starting_pockles_ads_potions");
  // An allowance that does not parse as a number gives 0 potions.
  player.SetCounter(POCKLE_ADS_POTIONS, engine::ParseInt32(allowance).value_or(0));
  _needToSetPockleAdsTimer = true;
}

int32_t GlimmetAdsManager::GetPockleAdsPotionsRemaining() const {
  return PlayerManager::Instance->GetCounter(POCKLE_ADS_POTIONS);
}

void GlimmetAdsManager::SpendPockleAdsPotions(int32_t amount) {
  PlayerManager& player = *PlayerManager::Instance;
  // `exchange` clears the flag as it reads it, so later spends leave the timer alone and do not
  // push the next refill back.
  if (std::exchange(_needToSetPockleAdsTimer, false))
    player.SetTimer(POCKLE_ADS_POTIONS, TimeHelper::GetTimeInServer());
  player.SetCounter(POCKLE_ADS_POTIONS, GetPockleAdsPotionsRemaining() - amount);
}

}  // namespace moonmill
