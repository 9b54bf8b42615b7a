/*
 * Draws the pedlar's offers and pays for them. Loading picks the model for the player's level;
 * each round then waits out the cooldown, draws an offer, makes its bonus current and raises the
 * ready event. The round ends either when the stay time runs out or when the reward is given, and
 * both ways raise the hide event and schedule the next draw. Listeners read the current bonus
 * while handling these events, so it must be set before they are raised.
 */
#include "ads/adhoc/AdhocAdManager.h"

#include "ads/GlimmetAdsManager.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/helpers/ConfigHelper.h"
#include "core/helpers/LogHelper.h"
#include "core/widgets/ShownAmount.h"
#include "engine/math/Random.h"
#include "engine/serial/NumberText.h"
#include "engine/text/Strings.h"
#include "progression/ProgressionManager.h"
#include "progression/TutorialGate.h"
#include "shell/hud/TopHud.h"
#include "shop/events/LimitedTimeEventsManager.h"

namespace moonmill {

void AdhocAdManager::Fields(engine::Archive& archive) {
  LoadableSingleton::Fields(archive);
  archive("TutorialToEnable", TutorialToEnable);
}

void AdhocAdManager::StartLoading() {
  const std::string key = LimitedTimeEventsManager::Instance->GetConfigurationMapping("adhoc_ads", true);
  // A config that does not load becomes an empty list, and so ends in the error below.
  const auto levels = ConfigHelper::LoadConfig<AdhocAdsModel>(key).value_or(AdhocAdsModel()).Ads;
  const int level = ProgressionManager::Instance->GetCurrentProgressionLevelNumber();
  if (const auto entry = std::ranges::find(levels, level, &AdhocAdModel::Level); entry != levels.end()) {
    _currentAdModel = *entry;
    if (TutorialGate::IsCompleted(TutorialToEnable)) ScheduleDraw();
  } else {
    LogHelper::LogError(engine::Format("{0} has no offers for level {1}", key, level));
  }
  // A level without offers still finishes loading as a success; it just starts no round.
  FinishedLoading(true);
}

void AdhocAdManager::ScheduleDraw() { CallAfter(_currentAdModel.AdCooldown, &AdhocAdManager::ShowAdhocAd); }

void AdhocAdManager::ShowAdhocAd() {
  const auto offer = _currentAdModel.OfferAt(engine::Chance().Range(0.0f, 1.0f));
  // With weights 0.5 and 0.3, a roll of 0.6 takes the second offer, and 0.9 misses both. An offer
  // whose bonus is unknown is dropped, and a new draw waits for another cooldown.
  if (offer && !MakeCurrent(*offer)) return ScheduleDraw();
  // A draw that misses repeats the offer before it.
  if (!_currentAdBonus) {
    LogHelper::LogError("The draw found no offer");
    return ScheduleDraw();
  }
  TrackShown();
  OnAdhocAdReadyToBeShown.Raise(_currentAdConfiguration.IsFree);
  CallAfter(_currentAdModel.StayTime, &AdhocAdManager::StayTimeOver);
}

// Sets no StayTimeOver call, so the offer does not run out by itself. An id that the level lacks,
// or one with an unknown bonus, changes nothing.
void AdhocAdManager::SetSpecificAd(const std::string& adId) {
  const auto offer = std::ranges::find(_currentAdModel.Ads, adId, &AdConfiguration::Id);
  if (offer == _currentAdModel.Ads.end() || !MakeCurrent(*offer)) return;
  OnAdhocAdReadyToBeShown.Raise(offer->IsFree);
  TrackShown();
}

// Checks the bonus before storing anything, so a failure leaves the previous offer and bonus as a
// matching pair.
bool AdhocAdManager::MakeCurrent(const AdConfiguration& offer) {
  const auto bonus = GlimmetAdsManager::Current()->GetAdBonus(offer.Id);
  if (!bonus) {
    LogHelper::LogError("An offer names the unknown bonus " + offer.Id);
    return false;
  }
  _currentAdConfiguration = offer;
  _currentAdBonus = bonus;
  // Bonus objects are shared, so this offer's parameters must be written into the object each time
  // it becomes current.
  bonus->InitializeBonus(offer);
  return true;
}

void AdhocAdManager::WatchAdhocAd(const std::string& placementId) {
  if (!_currentAdBonus) return;
  // A free offer pays at once; the others pay through the video's callback.
  if (_currentAdConfiguration.IsFree) return GiveReward();
  const std::string result = _currentAdBonus->GetBonusResult();
  const std::string banner = result == "points"    ? "ad_hoc_points"
                             : result == "upgrade" ? "ad_hoc_upgrade"
                                                   : "";
  GlimmetAdsManager::Current()->ShowRewardedVideoWithConfirmation(_currentAdBonus, banner, placementId,
                                                                  {this, &AdhocAdManager::GiveReward}, {},
                                                                  PanelBehavior::KeepInStack);
}

void AdhocAdManager::StayTimeOver() {
  TrackPressed(false);
  HideAndRearm(false);
}

void AdhocAdManager::GiveReward() {
  // Drops the pending StayTimeOver, which would otherwise hide the offer a second time and track
  // it as not taken. It must come before HideAndRearm, or it would drop the next draw as well.
  CancelCalls();
  TopHud::Instance->DisableAllAutoUpdate();
  _currentAdBonus->ApplyBonus(false);
  // The bonus is applied before the hide event, which sets off the reward's flight.
  HideAndRearm(true);
  TrackPressed(true);
}

void AdhocAdManager::HideAndRearm(bool watchedAd) {
  OnAdhocAdReadyToBeHidden.Raise(watchedAd);
  ScheduleDraw();
}

void AdhocAdManager::TrackShown() const {
  const AdConfiguration& offer = _currentAdConfiguration;
  AnalyticsManager::Instance->TrackCustomEvent(
      "TIME_MACHINE_SHOWN",
      {{"type", offer.Id}, {"is_free", offer.IsFree}, {"is_ftue", offer.Id == TutorialOfferId}});
}

void AdhocAdManager::TrackPressed(bool result) const {
  const AdConfiguration& offer = _currentAdConfiguration;
  AnalyticsManager::Instance->TrackCustomEvent("TIME_MACHINE_PRESSED",
                                               {{"type", offer.Id},
                                                {"is_free", offer.IsFree},
                                                {"result", result},
                                                {"is_ftue", offer.Id == TutorialOfferId}});
}

std::string AdhocAdManager::TryGetCurrentAdBonusRewardText() const {
  // Cut the bare text; only then may its suffix be coloured.
  return _currentAdBonus ? MarkSuffixes(Shorten(_currentAdBonus->GetBonusText())) : "";
}

std::string AdhocAdManager::Shorten(const std::string& bonusText) {
  // Scientific text is kept whole, as cutting "1.5e15" would give "15". The parse is tested too
  // because a letter e alone may be just a suffix.
  const bool scientific =
      engine::ParseDouble(bonusText) && bonusText.find_first_of("eE") != std::string::npos;
  if (scientific || std::ranges::count(bonusText, '.') != 1) return bonusText;
  // Only the last character survives from behind the point, so the suffix is taken to be one
  // letter.
  return bonusText.substr(0, bonusText.find('.')) + bonusText.back();
}

}  // namespace moonmill
