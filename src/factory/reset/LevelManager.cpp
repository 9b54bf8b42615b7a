/*
 * Counts the points earned in a run, derives each level's goal from the configuration, and on a
 * claim pays out, raises the level and restarts the count. The level and the progress live in the
 * saved stats of `IdleUserManager`; this class itself holds only the configuration.
 */
#include "factory/reset/LevelManager.h"

#include <cmath>

#include "core/analytics/AnalyticsManager.h"
#include "core/helpers/ConfigHelper.h"
#include "core/helpers/GameModeManager.h"
#include "data/player/PlayerManager.h"
#include "factory/idle/IdleUserManager.h"
#include "factory/idle/ResourceManager.h"
#include "shop/events/LimitedTimeEventsManager.h"

namespace moonmill {

void LevelModel::Fields(engine::Archive& archive) {
  archive("LevelBase", LevelBase);
  archive("LevelGrowth", LevelGrowth);
  archive("HardResetLevelBase", HardResetLevelBase);
  archive("HardResetLevelGrowth", HardResetLevelGrowth);
  archive("LevelRewards", LevelRewards);
}

void LevelManager::StartLoading() {
  const std::string key = LimitedTimeEventsManager::Instance->GetConfigurationMapping("levels", true);
  _levelModel = ConfigHelper::LoadConfig<LevelModel>(key).value_or(LevelModel());
  ResourceManager::OnResourceBalanceChanged.Add(this, &LevelManager::CountEarnings);
  FinishedLoading(true);
}

// Only gains count, so spending points does not set the progress back.
void LevelManager::CountEarnings(const std::string& resource, double delta) {
  if (resource == ResourceManager::POINTS && delta > 0) {
    IdleUserManager::Instance->UpdateSavedStat(PROGRESS_STAT, delta, true);
  }
}

int LevelManager::CurrentLevel() {
  return engine::ToInt32(IdleUserManager::Instance->GetSavedStat(LEVEL_STAT).Game);
}

double LevelManager::GetLevelGoal(int forLevel) const {
  // With a base of 100 and a growth of 2, level 0 asks for 100 and level 3 for 800.
  return _levelModel.LevelBase *
         std::pow(_levelModel.LevelGrowth, forLevel == CURRENT_LEVEL ? CurrentLevel() : forLevel);
}

std::shared_ptr<ITransaction> LevelManager::GetRewardForLevel(int level) const {
  const auto& rewards = _levelModel.LevelRewards;
  // The list may be shorter than the ladder: levels past its end simply have no reward.
  return level >= 0 && level < std::ssize(rewards) ? rewards[level] : nullptr;
}

void LevelManager::ClaimLevel(const engine::Callback<TransactionResultModel>& grantedReward, int forLevel) {
  IdleUserManager& user = *IdleUserManager::Instance;
  const SavedStatModel before = user.GetSavedStat(LEVEL_STAT);
  // The two are equal only while the run stands at the highest level ever reached. With a highest
  // level of 5, a run that claims at 2, 3 and 4 gets nothing for it, and is paid again at 5.
  if (before.Game == before.AllMax) {
    // Paid before the level rises, so the amount is the goal of the level being claimed, and
    // before the progress is reset, so the payment cannot count towards the next goal.
    ResourceManager::Instance->ModifyResource(ResourceManager::POINTS, GetLevelGoal());
    const auto reward = forLevel == CURRENT_LEVEL ? GetRewardForCurrentLevel() : GetRewardForLevel(forLevel);
    if (reward) grantedReward(reward->ApplyTransaction("LevelWon", true));
  }

  user.UpdateSavedStat(LEVEL_STAT, 1, false);
  const double maxLevel = user.GetSavedStat(LEVEL_STAT).AllMax;
  // Climbing back through levels reached in an earlier run is not reported.
  if (maxLevel > before.AllMax) ReportNewMaxLevel(maxLevel);
  user.ResetGameSavedStat(PROGRESS_STAT);
  OnNewLevelReached.Raise();
  user.PersistUser(true);
}

void LevelManager::ReportNewMaxLevel(double level) {
  AnalyticsManager::Instance->TrackCustomEvent("levelUp", {{"newMaxLevel", level}});
  // Without an active event the store ignores writes in this mode.
  if (GameModeManager::CurrentGameMode() == GameModeConstants::LIMITED_TIME_EVENT) {
    PlayerManager::Instance->SetCounter(CountersConstants::LTE_MAX_LEVEL_REACHED, engine::ToInt32(level),
                                        GameModeConstants::LIMITED_TIME_EVENT, false);
  }
}

}  // namespace moonmill
