/*
 * Decides when a Pockle is offered a level for a video, and which one. Each trigger goes through
 * `TryToStart`, which waits for the cooldown and then scans the machines; a hit raises the ready
 * event. The next round starts when the offer's owner calls `PockleAdUpgradeTimerExpired`. Nothing
 * starts before the title data is read and both tutorials are completed.
 */
#include "ads/pockles/UpgradePockleWithAdManager.h"

#include "ads/GlimmetAdsManager.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/startup/DependencyManager.h"
#include "data/costs/CurrencyCost.h"
#include "data/title/TitleManager.h"
#include "engine/serial/NumberText.h"
#include "factory/generators/GlimmetGeneratorManager.h"
#include "progression/TutorialGate.h"
#include "tutorials/TutorialsEvents.h"
#include "workers/PocklesManager.h"

namespace moonmill {

void UpgradePockleWithAdManager::OnEnable() {
  DependencyManager::OnEverythingLoaded.Add(this, &UpgradePockleWithAdManager::Initialize);
  TutorialsEvents::OnTutorialCompleted.Add(this, &UpgradePockleWithAdManager::TryToStart);
  PocklesManager::OnPockleEarned.Add(this, &UpgradePockleWithAdManager::PockleEarned);
}

void UpgradePockleWithAdManager::OnDisable() {
  DependencyManager::OnEverythingLoaded.RemoveAll(this);
  TutorialsEvents::OnTutorialCompleted.RemoveAll(this);
  PocklesManager::OnPockleEarned.RemoveAll(this);
}

void UpgradePockleWithAdManager::Initialize() {
  const auto seconds = [](const char* key) {
    // A value that does not parse as a number counts as 0 seconds.
    return engine::ParseInt32(TitleManager::Instance->GetFromTitleData(key)).value_or(0);
  };
  _stayTime = seconds("pockles_ad_stay");
  _cooldownTime = seconds("pockles_ad_cooldown");
  // Set before the call below, which does nothing without it.
  _initialized = true;
  TryToStart();
}

void UpgradePockleWithAdManager::PockleEarned() {
  // While an offer is showing, its end starts the next round.
  if (!_isShowingUpgradeWithAd) TryToStart();
}

void UpgradePockleWithAdManager::PockleAdUpgradeTimerExpired() {
  _isShowingUpgradeWithAd = false;
  TryToStart();
}

void UpgradePockleWithAdManager::TryToStart() {
  constexpr auto check = &UpgradePockleWithAdManager::CheckForPockleAdUpgarde;
  // Only one check is pending at a time; a trigger during the cooldown neither adds a second nor
  // restarts the wait.
  if (_initialized && !IsCallPending(check) && IsSystemEnabled()) CallAfter(_cooldownTime, check);
}

void UpgradePockleWithAdManager::CheckForPockleAdUpgarde() {
  for (int tried = 0; tried < MachinesScanned; ++tried) {
    // The scan wraps round and visits each position once. From index 2 it tries 2, 0 and 1, which
    // are positions 3, 1 and 2; a hit at 0 makes the next scan start at 1.
    const int index = (_pockleUpgradeIndex + tried) % MachinesScanned;
    const std::string generator =
        GlimmetGeneratorManager::Current()->GetGeneratorUnlockedInPosition(index + 1);
    if (generator.empty()) continue;
    const std::string pockleId = PocklesManager::Instance->GetPockleInGenerator(generator);
    if (!Qualifies(pockleId)) continue;

    // The state is updated before the event, since a listener may call back into this manager
    // while it is raised.
    _pockleUpgradeIndex = (index + 1) % MachinesScanned;
    _isShowingUpgradeWithAd = true;
    AnalyticsManager::Instance->TrackCustomEvent("POCKLE_AD_SHOWN", {{"pockle_id", pockleId}});
    return OnPockleReadyForUpgradeAd.Raise(pockleId);
  }
  // Without a candidate no new check is planned here; the next completed tutorial or earned Pockle
  // brings one.
  ResetPockleUpgradeIndex();
}

bool UpgradePockleWithAdManager::IsSystemEnabled() {
  return TutorialGate::IsCompleted("04_Pockles") && TutorialGate::IsCompleted(TutorialGate::Ads);
}

// Cards play no part, so a video may pay for a promotion.
bool UpgradePockleWithAdManager::Qualifies(const std::string& pockleId) {
  const PocklesManager& pockles = *PocklesManager::Instance;
  const PocklePtr pockle = pockles.GetPockleModel(pockleId);
  if (!pockle || pockles.GetPockleLevel(pockleId) <= 0 || pockles.IsPockleAtMaxLevel(pockle)) return false;
  // The remaining potions must cover the whole cost: with a cost of 50, 50 left qualify and 49 do
  // not.
  return GlimmetAdsManager::Current()->GetPockleAdsPotionsRemaining() >=
         pockles.GetPockleUpgradeCost(pockle)->Amount;
}

}  // namespace moonmill
