/*
 * Loads the level rows, fits the saved level to them and then answers questions about progress by
 * setting the player store's counts against the current row. Collected tasks raise one counter per
 * level, and both the milestones and the level's goal are measured against it. Advancing rewrites
 * the saved state for the level to come and leaves the factory's reset to the level-won screen.
 * Until StartLoading has filled the rows there is no current row, and goals and milestones read as
 * 0.
 */
#include "progression/ProgressionManager.h"

#include <algorithm>

#include "core/analytics/AnalyticsManager.h"
#include "core/helpers/ConfigHelper.h"
#include "core/helpers/LogHelper.h"
#include "data/player/GlimmetPlayerManager.h"
#include "factory/reset/SoftResetManager.h"
#include "progression/ProgressionKeys.h"
#include "progression/map/MapFlowManager.h"
#include "progression/tasks/TasksManager.h"
#include "shell/loading/GlimmetLoadingScreenManager.h"
#include "shop/events/LimitedTimeEventsManager.h"
#include "tutorials/TutorialsManager.h"

namespace moonmill {

void ProgressionManager::OnEnable() {
  LoadableSingleton::OnEnable();
  TasksManager::OnTaskCollected.Add(this, &ProgressionManager::TaskCollected);
}

void ProgressionManager::OnDisable() {
  TasksManager::OnTaskCollected.Remove(this, &ProgressionManager::TaskCollected);
}

void ProgressionManager::StartLoading() {
  const std::string document =
      LimitedTimeEventsManager::Instance->GetConfigurationMapping("progression", true);
  _levels = ConfigHelper::LoadConfig<Levels>(document).value_or(Levels());
  // Later code dereferences the rows unchecked, and back() needs at least one, so null rows go
  // before the test for an empty ladder.
  std::erase(_levels, nullptr);
  if (_levels.empty()) {
    LogHelper::LogError("The progression configuration has no levels");
    FinishedLoading(false);
    return;
  }

  // The configuration may have lost or gained levels since the last run.
  const auto player = PlayerManager::Instance;
  const int saved = GetCurrentProgressionLevelNumber();
  // A saved level of 12 on a ladder that ends at 9 becomes 9, and a negative one becomes 0. The
  // counter is written first because ForgetSavedTasks works on the level that it names.
  if (const int level = std::max(0, std::min(saved, _levels.back()->LevelNumber)); level != saved) {
    player->SetCounter(ProgressionKeys::CurrentLevel, level);
    ForgetSavedTasks();
  }
  // Only lowers the flag: set at level 9 of ten rows, it clears once there are twelve, as the last
  // level is then 11.
  if (player->GetFlag(ProgressionKeys::ReachedMaxLevel)) {
    player->SetFlag(ProgressionKeys::ReachedMaxLevel, GetCurrentProgressionLevelNumber() == GetLastLevel());
  }
  FinishedLoading(true);
}

int ProgressionManager::GetCurrentProgressionLevelNumber() const {
  return PlayerManager::Instance->GetCounter(ProgressionKeys::CurrentLevel);
}

std::shared_ptr<const ProgressionModel> ProgressionManager::GetCurrentProgressionModel() const {
  const auto found =
      std::ranges::find(_levels, GetCurrentProgressionLevelNumber(), &ProgressionModel::LevelNumber);
  return found == _levels.end() ? nullptr : *found;
}

// Counts rows, so the level numbers must run from 0 without gaps: ten rows give 9.
int ProgressionManager::GetLastLevel() const { return static_cast<int>(_levels.size()) - 1; }

// A damaged save may hold any count; fewer than none would make every sum with it overflow.
int ProgressionManager::GetTasksCompletedInThisLevel() const {
  return std::max(0, PlayerManager::Instance->GetCounter(
                         ProgressionKeys::TasksCompleted(GetCurrentProgressionLevelNumber())));
}

int ProgressionManager::GetTasksNeededInThisLevel() const {
  const auto level = GetCurrentProgressionModel();
  return level ? level->MinAmountTasksNeeded : 0;
}

bool ProgressionManager::IsLevelComplete() const {
  // Without a row the goal reads as 0, which any count would meet, so the row is checked first.
  return GetCurrentProgressionModel() && GetTasksCompletedInThisLevel() >= GetTasksNeededInThisLevel();
}

bool ProgressionManager::IsEndSequenceOnHold() const {
  return PlayerManager::Instance->GetFlag(ProgressionKeys::HoldingEndSequence);
}

// The count is stored before the event, so listeners read it with this task included. A count at
// the top of its range stays there.
void ProgressionManager::TaskCollected() {
  PlayerManager::Instance->SetCounter(ProgressionKeys::TasksCompleted(GetCurrentProgressionLevelNumber()),
                                      engine::AddClamped(GetTasksCompletedInThisLevel(), 1));
  OnTaskCompletedValueChange.Raise();
}

int ProgressionManager::GetMilestonesNeededToCompleteThisLevel() const {
  const auto level = GetCurrentProgressionModel();
  return level ? static_cast<int>(level->Milestones.size()) : 0;
}

// The pointer outlives the shared pointer used here because _levels holds the row too. It must not
// be kept across a reload.
const Milestone* ProgressionManager::FindMilestone(int milestoneIndex) const {
  if (milestoneIndex < 0 || milestoneIndex >= GetMilestonesNeededToCompleteThisLevel()) return nullptr;
  return &GetCurrentProgressionModel()->Milestones[milestoneIndex];
}

int ProgressionManager::GetMilestonesCompletedInThisLevel() const {
  const int milestones = GetMilestonesNeededToCompleteThisLevel();
  int completed = 0;
  while (completed < milestones && IsMilestoneComplete(completed)) ++completed;
  return completed;
}

int ProgressionManager::GetTaskGoalForMilestone(int milestoneIndex) const {
  const Milestone* milestone = FindMilestone(milestoneIndex);
  return milestone ? milestone->TaskAmountRequirement : 0;
}

// Requirements add up: with milestones of 3, 5 and 4 tasks and 6 tasks collected, index 1 has 3 +
// 5 - 6 = 2 left. Surplus tasks make the result negative.
int ProgressionManager::GetTaskLeftToCompleteMilestone(int milestoneIndex) const {
  if (!FindMilestone(milestoneIndex)) return 0;
  // A double, since large requirements could overflow an int sum.
  double required = 0;
  for (int index = 0; index <= milestoneIndex; ++index) required += GetTaskGoalForMilestone(index);
  return engine::ToInt32(required - GetTasksCompletedInThisLevel());
}

// An index that the level lacks has 0 left and so passes; GetMilestonesCompletedInThisLevel
// therefore bounds its index first.
bool ProgressionManager::IsMilestoneComplete(int milestoneIndex) const {
  return GetTaskLeftToCompleteMilestone(milestoneIndex) <= 0;
}

bool ProgressionManager::IsMilestoneClaimed(int milestoneIndex) const {
  const auto claimed = GlimmetPlayerManager::Instance->GetMilestonesClaimedData();
  return claimed && std::ranges::count(*claimed, milestoneIndex) > 0;
}

std::shared_ptr<ITransaction> ProgressionManager::TryGetMilestoneReward(int milestoneIndex) const {
  const Milestone* milestone = FindMilestone(milestoneIndex);
  return milestone ? milestone->Reward : nullptr;
}

// The first unclaimed milestone, or the last one when all are claimed: of three, with 0 and 1
// claimed, it is 2, and it stays 2 once that is claimed too.
std::optional<int> ProgressionManager::GetCurrentActiveMilestoneToShowInTheUI() const {
  const int last = GetMilestonesNeededToCompleteThisLevel() - 1;
  if (last < 0) return std::nullopt;
  int index = 0;
  while (index < last && IsMilestoneClaimed(index)) ++index;
  return index;
}

// A milestone that has no reward or is already claimed changes nothing. The index is stored before
// the event, so listeners find it claimed.
std::optional<TransactionResultModel> ProgressionManager::TryClaimMilestoneAtIndex(int milestoneIndex) {
  const auto reward = TryGetMilestoneReward(milestoneIndex);
  if (!reward || IsMilestoneClaimed(milestoneIndex)) return std::nullopt;

  TransactionResultModel result = reward->ApplyTransaction("milestone", true);
  auto claimed = GlimmetPlayerManager::Instance->GetMilestonesClaimedData().value_or(std::vector<int32_t>());
  claimed.push_back(milestoneIndex);
  GlimmetPlayerManager::Instance->SetMilestonesClaimedData(claimed);
  OnMilestoneClaimed.Raise();
  return result;
}

void ProgressionManager::AdvanceNextProgressionLevel() {
  const auto player = GlimmetPlayerManager::Instance;
  const int level = GetCurrentProgressionLevelNumber();
  const bool repeats = level == GetLastLevel();
  if (repeats) player->SetFlag(ProgressionKeys::ReachedMaxLevel, true);
  AnalyticsManager::Instance->TrackCustomEvent("GAME_LEVEL_COMPLETED", {{"level_number", level}});
  if (repeats) {
    // The repeated level counts under the same key, so the old count would carry over. The next
    // level has a key of its own.
    player->SetCounter(ProgressionKeys::TasksCompleted(level), 0);
  } else {
    player->SetCounter(ProgressionKeys::CurrentLevel, level + 1);
    AnalyticsManager::Instance->TrackCustomEvent("GAME_LEVEL_UNLOCKED", {{"level_number", level + 1}});
    player->SetFlag(ProgressionKeys::ShowClearedBuildingAnimation, true);
  }
  player->SetFlag(ProgressionKeys::LevelRewardClaimed, false);
  // The reset itself waits for the level-won screen; a run that ends before then makes up for it at the next
  // load.
  player->SetFlag(SoftResetManager::PENDING_FLAG, true);

  // Comes after the counter has moved, so that the task index is reset for the level about to be
  // played.
  ForgetSavedTasks();
  // The factory runs on behind the level-won screen, and any progress would save the old tasks again.
  TasksManager::Instance->DropActiveTasks();
  if (MapFlowManager::Instance) MapFlowManager::Instance->ShouldShowMap = true;
  CheckTutorialProgress();
  // Claims are bare indices, so old ones would mark the new level's milestones as claimed.
  player->SetMilestonesClaimedData(std::vector<int32_t>());
  GlimmetLoadingScreenManager::Instance->ShowLevelWon([] { SoftResetManager::Instance->SoftReset(true); });
}

void ProgressionManager::ForgetSavedTasks() {
  const auto player = PlayerManager::Instance;
  player->SetCounter(ProgressionKeys::LastTaskIndex(GetCurrentProgressionLevelNumber()), -1);
  player->SetPlayerData(ProgressionKeys::TasksOrder, std::string());
  player->SetPlayerData(ProgressionKeys::ActiveTasks, std::string());
}

void ProgressionManager::CheckTutorialProgress() {
  // Each tutorial with the level at which a player has outgrown it.
  static constexpr std::pair<const char*, int> Outgrown[] = {
      {"01_FTUE", 1},          {"01_FTUE_2", 1},
      {"01_FTUE_3", 1},        {"02_Tap", 1},
      {"03_Rage", 1},          {"05_Ads", 1},
      {"04_Pockles", 2},       {"07_Decorations", 3},
      {"07_Decorations_2", 3}, {"06_MapAppointments", 4}};

  const auto tutorials = TutorialsManager::Instance;
  if (!tutorials) return;
  // At level 2 this skips the unfinished tutorials listed with 1 and 2, and leaves those with 3
  // and 4.
  for (const auto& [id, level] : Outgrown) {
    if (GetCurrentProgressionLevelNumber() >= level && !tutorials->IsCompleted(id))
      tutorials->SkipTutorial(id);
  }
}

}  // namespace moonmill
