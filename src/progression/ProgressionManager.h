#pragma once

#include "core/startup/LoadableSingleton.h"
#include "data/transactions/TransactionResultModel.h"
#include "progression/ProgressionModel.h"

namespace moonmill {

// Owns the ladder of levels. Every query reads the player store afresh.
class ProgressionManager : public LoadableSingleton<ProgressionManager> {
 public:
  static inline engine::Event<> OnTaskCompletedValueChange;
  static inline engine::Event<> OnMilestoneClaimed;

  void StartLoading() override;

  int GetCurrentProgressionLevelNumber() const;
  // Empty when no row has the current level's number.
  std::shared_ptr<const ProgressionModel> GetCurrentProgressionModel() const;
  int GetLastLevel() const;
  int GetTasksCompletedInThisLevel() const;
  // The level's goal.
  int GetTasksNeededInThisLevel() const;
  bool IsLevelComplete() const;
  bool IsEndSequenceOnHold() const;

  int GetMilestonesNeededToCompleteThisLevel() const;
  int GetMilestonesCompletedInThisLevel() const;
  int GetTaskGoalForMilestone(int milestoneIndex) const;
  int GetTaskLeftToCompleteMilestone(int milestoneIndex) const;
  bool IsMilestoneComplete(int milestoneIndex) const;
  bool IsMilestoneClaimed(int milestoneIndex) const;
  std::shared_ptr<ITransaction> TryGetMilestoneReward(int milestoneIndex) const;
  std::optional<int> GetCurrentActiveMilestoneToShowInTheUI() const;

  // The caller checks that the milestone is complete.
  std::optional<TransactionResultModel> TryClaimMilestoneAtIndex(int milestoneIndex);
  // Moves on to the next level, or begins the last one again, and ends in the soft reset of the factory.
  void AdvanceNextProgressionLevel();

 private:
  using Levels = std::vector<std::shared_ptr<ProgressionModel>>;

  void OnEnable() override;
  void OnDisable() override;

  void TaskCollected();
  // Null for an index that the current level lacks.
  const Milestone* FindMilestone(int milestoneIndex) const;
  // The next load then hands out the current level's tasks from the first.
  void ForgetSavedTasks();
  void CheckTutorialProgress();

  Levels _levels;
};

}  // namespace moonmill
