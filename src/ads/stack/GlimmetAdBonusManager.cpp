/*
 * Runs a stack of configured steps, with the count and the expiry saved as a player counter and
 * timer. Loading builds a list of bonuses that runs parallel to the configured steps and reapplies
 * the current one if it still has time. AdWatched swaps the old bonus for the next, extends the
 * expiry, grants any extra reward and then blocks itself until the reveal is closed. The countdown
 * button's event leads to RemoveAdBonusModifier, which also resets a full stack. `_currentAdBonus`
 * and `_cachedTransactionForBoost` together describe the bonus now applied.
 */
#include "ads/stack/GlimmetAdBonusManager.h"

#include "ads/GlimmetAdsManager.h"
#include "ads/bonuses/ProductionBonus.h"
#include "ads/stack/OpenAdBonusDialogButton.h"
#include "ads/stack/StackableAdDialog.h"
#include "core/helpers/ConfigHelper.h"
#include "core/helpers/LogHelper.h"
#include "core/helpers/TimeHelper.h"
#include "core/modifiers/GameplayModifiersManager.h"
#include "core/panels/PanelGameObject.h"
#include "core/panels/PanelsEvents.h"
#include "core/startup/DependencyManager.h"
#include "data/player/PlayerManager.h"
#include "engine/serial/NumberText.h"
#include "progression/TutorialGate.h"
#include "shell/hud/TopHud.h"
#include "shop/reveal/GlimmetRevealPanel.h"
#include "tutorials/TutorialsEvents.h"

namespace moonmill {

void GlimmetAdBonusManager::OnEnable() {
  // The base subscriptions stay, but CheckIfShouldUnstack is empty here, so time travel and
  // offline processing take no step off the stack.
  AdBonusManager::OnEnable();
  TutorialsEvents::OnTutorialCompleted.Add(this, &GlimmetAdBonusManager::TryToActive);
  OpenAdBonusDialogButton::OnBonusTimerEnded.Add(this, &GlimmetAdBonusManager::RemoveAdBonusModifier);
}

void GlimmetAdBonusManager::OnDisable() {
  AdBonusManager::OnDisable();
  TutorialsEvents::OnTutorialCompleted.RemoveAll(this);
  OpenAdBonusDialogButton::OnBonusTimerEnded.RemoveAll(this);
}

void GlimmetAdBonusManager::StartLoading() {
  _glimmetAdsModel = ConfigHelper::LoadConfig<GlimmetAdsModel>(ConfigurationKey());
  if (_glimmetAdsModel) {
    // Copies just the AdsModel part, which the base getters such as GetMaxAmountOfAds read.
    _adsModel = *_glimmetAdsModel;
    CacheAdBonuses();
  }
  DependencyManager::OnEverythingLoaded.Add(this, &GlimmetAdBonusManager::TryToActive);
  // The expiry alone isn't enough: ApplyCurrentStep takes the step from the count, and a count of
  // 0 has none.
  if (IsAdBonusActive() && GetAmountStackedAds() > 0) {
    ApplyCurrentStep("Unable to apply ad bonus modifer for offline. Null or empty cached list of bonuses",
                     "Unable to apply ad bonus modifer for offline. Null Ad bonus at index {0}");
    ScheduleExpiryNotification();
  }
  FinishedLoading(true);
}

void GlimmetAdBonusManager::CacheAdBonuses() {
  for (const AdConfiguration& step : _glimmetAdsModel->AdConfiguration) {
    // An unknown bonus is stored as null rather than skipped, so that an index means the same step
    // in `_adBonuses` and in the configuration.
    const auto bonus = _adBonuses.emplace_back(GlimmetAdsManager::Current()->GetAdBonus(step.Id));
    if (bonus) {
      bonus->InitializeBonus(step);
    } else {
      LogHelper::LogError("A step of the ad bonus names the unknown bonus " + step.Id);
    }
  }
}

void GlimmetAdBonusManager::TryToActive() {
  // Reached both when everything has loaded and after a completed tutorial; the flag lets the
  // event be raised once.
  if (_isActiveForUserInteraction || !TutorialGate::IsCompleted(TutorialGate::Ads)) return;
  _isActiveForUserInteraction = true;
  OnSystemNowActiveForInteraction.Raise();
}

int64_t GlimmetAdBonusManager::GetBonusExpirationTime() const {
  return PlayerManager::Instance->GetTimer(ExpirationTimer);
}

int GlimmetAdBonusManager::GetAmountStackedAds() const {
  return PlayerManager::Instance->GetCounter(DailyStackCounter);
}

void GlimmetAdBonusManager::ShowDialog() { GlimmetAdsManager::Current()->ShowStackableAdDialog(); }

std::shared_ptr<IAdBonus> GlimmetAdBonusManager::BonusOfStep(int step) const {
  return step >= 0 && step < std::ssize(_adBonuses) ? _adBonuses[step] : nullptr;
}

std::optional<int32_t> GlimmetAdBonusManager::DurationOfStep(int step) const {
  // Also guards the index below, as the bonus list is as long as the configured steps. An empty
  // result stops AdWatched before it writes the expiry or the count.
  if (!BonusOfStep(step)) return std::nullopt;
  return engine::ParseInt32(_glimmetAdsModel->AdConfiguration[step].TextOf("Duration").value_or(""));
}

void GlimmetAdBonusManager::AdWatched() {
  if (_waitingForBack || !CanWatchMoreAds()) return;
  // The count of videos watched is also the index of the next step: after 2 videos, index 2 is the
  // third step.
  const int step = GetAmountStackedAds();
  // Has to clear the old result first, or AddAdBonusModifier would take the bonus as already
  // applied and return.
  if (step > 0) RemoveAdBonusModifier();
  const auto duration = DurationOfStep(step);
  if (!duration) return LogHelper::LogError("Fail trying to get the duration for the ad bonus");

  // A bonus that ended 600 seconds ago counts as 0 left, so the new step gets its whole duration.
  // With 1800 left, a duration of 3600 and a cap of 4500, the sum of 5400 is cut to 4500.
  const int64_t timeLeft = std::max<int64_t>(GetBonusTimeRemaining(), 0);
  const int64_t extended =
      std::min<int64_t>(timeLeft + *duration, _glimmetAdsModel->MaxBonusTimeForStackableAds);
  PlayerManager::Instance->SetTimer(ExpirationTimer, TimeHelper::GetTimeInServer() + extended);
  // Raised before the bonus is applied, because ApplyCurrentStep uses the count less one as its
  // index.
  PlayerManager::Instance->SetCounter(DailyStackCounter, step + 1);
  AddAdBonusModifier();
  // Needs the bonus and the result that the call above leaves behind.
  RevealCurrentBonus();
  // The extra rewards are paid with the step that earns them, so that no save holds the one without the
  // other; they are revealed once the step's reveal has been closed.
  GrantExtraRewards();
  ScheduleExpiryNotification();
  OnAdStacked.Raise();
  // Refuses further videos until OnBack runs.
  _waitingForBack = true;
  PanelsEvents::OnBack.Add(this, &GlimmetAdBonusManager::OnBack);
}

void GlimmetAdBonusManager::AddAdBonusModifier() {
  // A stored result means that the step's bonus is in force, and applying it again would double
  // up.
  if (_cachedTransactionForBoost) return;
  ApplyCurrentStep("Unable to apply bonus modifer. Null or empty cached list of bonuses",
                   "Unable to ad bonus modifier. Null Ad bonus at index {0}");
}

void GlimmetAdBonusManager::ApplyCurrentStep(const char* noStepsWarning, const char* noBonusWarning) {
  if (_adBonuses.empty()) return LogHelper::LogWarning(noStepsWarning);
  const int step = GetAmountStackedAds() - 1;
  if (step < 0) return;
  _currentAdBonus = BonusOfStep(step);
  if (!_currentAdBonus) return LogHelper::LogWarning(engine::Format(noBonusWarning, step));
  // Clears modifiers with the production tag first, so that an earlier one doesn't add to the new
  // bonus.
  GameplayModifiersManager::Instance->RemoveGameplayModifiersWithTag(ProductionBonus::Tag);
  _cachedTransactionForBoost = _currentAdBonus->ApplyBonus(false);
}

void GlimmetAdBonusManager::RevealCurrentBonus() {
  // Captures copies, since the members may have been cleared by the time the panel is filled.
  const auto populate = [result = _cachedTransactionForBoost.value_or(TransactionResultModel()),
                         description = _currentAdBonus->GetTransactionDescription()](PanelGameObject* panel) {
    TopHud::Instance->DisableAllAutoUpdate();
    panel->Object().Get<GlimmetRevealPanel>()->Populate(result, {{"production", description}});
  };
  PanelsEvents::ShowPanel(GlimmetRevealPanel::PanelName, PanelBehavior::KeepInStack, {this, populate});
}

void GlimmetAdBonusManager::RemoveAdBonusModifier() {
  if (_adBonuses.empty()) return;
  // Comes before the check for a current bonus, so a full stack that had expired before loading,
  // and so had no bonus applied, can still be reset.
  TryResetSpecialRewardStack();
  if (!_currentAdBonus) return;
  // The member is emptied before RemoveBonus runs, and the event follows once both members are
  // clear.
  std::exchange(_currentAdBonus, nullptr)->RemoveBonus();
  _cachedTransactionForBoost.reset();
  OnAdBonusRemove.Raise();
}

void GlimmetAdBonusManager::TryResetSpecialRewardStack() {
  // With a maximum of 5, an expired stack of 3 keeps its count and goes on at index 3, while an
  // expired stack of 5 returns to 0. When AdWatched removes the old bonus there is still room, so
  // nothing is reset.
  if (IsAdBonusActive() || CanWatchMoreAds()) return;
  PlayerManager::Instance->SetCounter(DailyStackCounter, 0);
  OnStackReset.Raise();
}

void GlimmetAdBonusManager::GrantExtraRewards() {
  // Already includes the video just watched. If the maximum is 1, that video earns both rewards.
  const int count = GetAmountStackedAds();
  // The balances wait for the reveals, as they would for the step's own.
  if (count == 1 || count == GetMaxAmountOfAds()) TopHud::Instance->DisableAllAutoUpdate();
  if (count == 1)
    GrantExtraReward(_glimmetAdsModel->InitialReward, "2x_first",
                     "Unable to grant first stack ad reward. Null reward model");
  if (count == GetMaxAmountOfAds())
    GrantExtraReward(_glimmetAdsModel->LastReward, "2x_last",
                     "Unable to grant max stack ad reward. Null reward model");
}

void GlimmetAdBonusManager::OnBack() {
  // Listens for one back event per video; the next AdWatched subscribes again.
  PanelsEvents::OnBack.Remove(this, &GlimmetAdBonusManager::OnBack);
  _waitingForBack = false;
  RevealNextExtraReward();
}

void GlimmetAdBonusManager::GrantExtraReward(const std::shared_ptr<ITransaction>& reward, const char* origin,
                                             const char* noRewardWarning) {
  if (!reward) return LogHelper::LogWarning(noRewardWarning);
  const TransactionResultModel result = reward->ApplyTransaction(origin, true);
  // A failed transaction gets no reveal.
  if (result.Error.empty()) _extraRewardsToReveal.push_back(result);
}

// There is one reveal panel, so a second reward waits until the first has been closed.
void GlimmetAdBonusManager::RevealNextExtraReward() {
  // Drops the subscription made for a waiting reward, so one back event opens one reveal.
  PanelsEvents::OnBack.Remove(this, &GlimmetAdBonusManager::RevealNextExtraReward);
  if (_extraRewardsToReveal.empty()) return;
  const auto populate = [result = _extraRewardsToReveal.front()](PanelGameObject* panel) {
    panel->Object().Get<GlimmetRevealPanel>()->Populate(result);
  };
  // Safe to drop here, as `populate` holds its own copy.
  _extraRewardsToReveal.pop_front();
  const auto shown = [this] {
    if (StackableAdDialog::Dialog) StackableAdDialog::Dialog->ResumeTransitions();
    // Subscribing from this callback, not before ShowPanel, ties the next reward to the closing of
    // this reveal.
    if (!_extraRewardsToReveal.empty())
      PanelsEvents::OnBack.Add(this, &GlimmetAdBonusManager::RevealNextExtraReward);
  };
  // Sets the dialog's transition times to zero while the reveal opens over it; the callback puts
  // them back.
  if (StackableAdDialog::Dialog) StackableAdDialog::Dialog->SuspendTransitions();
  PanelsEvents::ShowPanel(GlimmetRevealPanel::PanelName, PanelBehavior::KeepInStack, {this, populate},
                          {this, shown});
}

}  // namespace moonmill
