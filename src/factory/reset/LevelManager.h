#pragma once

#include "core/startup/LoadableSingleton.h"
#include "data/transactions/ITransaction.h"

namespace moonmill {

// The document "levels".
struct LevelModel {
  double LevelBase = 0;
  double LevelGrowth = 0;
  double HardResetLevelBase = 0;
  double HardResetLevelGrowth = 0;
  // By level.
  std::vector<std::shared_ptr<ITransaction>> LevelRewards;

  void Fields(engine::Archive& archive);
};

// A ladder of goals over the points earned, each a fixed factor above the last. The game's own ladder is the
// progression; this one serves any scene that carries it.
class LevelManager : public LoadableSingleton<LevelManager> {
 public:
  static constexpr int CURRENT_LEVEL = -1;
  // The saved statistics: the run's level, and the points earned in it.
  static constexpr const char* LEVEL_STAT = "level";
  static constexpr const char* PROGRESS_STAT = "progress";

  static inline engine::Event<> OnNewLevelReached;

  void StartLoading() override;

  double GetLevelGoal(int forLevel = CURRENT_LEVEL) const;
  // Null for a level without a reward.
  std::shared_ptr<ITransaction> GetRewardForLevel(int level) const;
  std::shared_ptr<ITransaction> GetRewardForCurrentLevel() const { return GetRewardForLevel(CurrentLevel()); }
  // Moves on to the next level. Only a level never claimed before pays.
  void ClaimLevel(const engine::Callback<TransactionResultModel>& grantedReward = {},
                  int forLevel = CURRENT_LEVEL);

 private:
  static int CurrentLevel();
  static void ReportNewMaxLevel(double level);
  void CountEarnings(const std::string& resource, double delta);

  LevelModel _levelModel;
};

}  // namespace moonmill
