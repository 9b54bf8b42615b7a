/*
 * Compares the run's points with the goal in each update, redraws the bar when either has changed,
 * and shows the claim button when the goal is passed. The goal is read once everything has loaded
 * and again after each claim; until the first reading, updates do nothing.
 */
#include "factory/reset/LevelGoalDialog.h"

#include "core/startup/DependencyManager.h"
#include "core/widgets/ShownAmount.h"
#include "engine/text/Strings.h"
#include "factory/idle/IdleUserManager.h"

namespace moonmill {

void LevelGoalDialog::Fields(engine::Archive& archive) {
  archive("LevelProgress", LevelProgress);
  archive("ClaimLevelButton", ClaimLevelButton);
  archive("NumberFormatterName", NumberFormatterName);
  archive.Action("ClaimLevel", &LevelGoalDialog::ClaimCurrentLevel);
}

void LevelGoalDialog::OnEnable() {
  DependencyManager::OnEverythingLoaded.Add(this, &LevelGoalDialog::Initialize);
}

void LevelGoalDialog::OnDisable() { DependencyManager::OnEverythingLoaded.RemoveAll(this); }

double LevelGoalDialog::Score() {
  return IdleUserManager::Instance->GetSavedStat(LevelManager::PROGRESS_STAT).Game;
}

void LevelGoalDialog::OnUpdate() {
  // After the goal is passed the bar rests and the event is not raised again, until a claim clears
  // the flag.
  if (_canClaimLevel || !_levelGoal) return;
  const double score = Score();
  if (score != _lastScore || *_levelGoal != _lastGoal) {
    _lastScore = score;
    _lastGoal = *_levelGoal;
    LevelProgress->UpdateValues(score, _lastGoal, false, true);
    SetLabelValue();
  }
  // Reaching the goal is not enough: with a goal of 100, a score of 100 still waits and 101
  // passes.
  _canClaimLevel = score > *_levelGoal;
  if (!_canClaimLevel) return;
  OnLevelGoalReached.Raise();
  ClaimLevelButton->SetActive(true);
}

void LevelGoalDialog::SetLabelValue() {
  const double goal = _levelGoal.value_or(0);
  // The score shown stops at the goal, so 130 points towards 100 appear as 100 of 100.
  LevelProgress->SetLabelValue(engine::Format("{0}/{1}",
                                              ShownNumber(std::min(goal, Score()), NumberFormatterName),
                                              ShownNumber(goal, NumberFormatterName)));
}

void LevelGoalDialog::ClaimLevel(const engine::Callback<TransactionResultModel>& grantedReward,
                                 int forLevel) {
  if (!_canClaimLevel) return;
  LevelManager::Instance->ClaimLevel(grantedReward, forLevel);
  // Read after the manager has raised the level; any earlier, this would fetch the goal just
  // claimed.
  UpdateLevelGoal();
  ClaimLevelButton->SetActive(false);
  _canClaimLevel = false;
  OnLevelGoalClaimed.Raise();
}

}  // namespace moonmill
