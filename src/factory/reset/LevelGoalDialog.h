#pragma once

#include "core/format/Formatters.h"
#include "core/widgets/ProgressBar.h"
#include "factory/reset/LevelManager.h"

namespace moonmill {

// Shows the progress towards the `LevelManager`'s goal, and a button once that is passed.
class LevelGoalDialog : public engine::Component {
 public:
  static inline engine::Event<> OnLevelGoalReached;
  static inline engine::Event<> OnLevelGoalClaimed;

  engine::Ref<ProgressBar> LevelProgress;
  engine::Ref<engine::SceneObject> ClaimLevelButton;
  std::string NumberFormatterName = DEFAULT_FORMATTER;

  void Fields(engine::Archive& archive) override;

  virtual void Initialize() { UpdateLevelGoal(); }
  void UpdateLevelGoal() { _levelGoal = LevelManager::Instance->GetLevelGoal(); }
  void SetLabelValue();
  // Does nothing until the goal is passed.
  void ClaimLevel(const engine::Callback<TransactionResultModel>& grantedReward,
                  int forLevel = LevelManager::CURRENT_LEVEL);

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;

  static double Score();
  void ClaimCurrentLevel() { ClaimLevel({}); }

  // Nothing until initialised.
  std::optional<double> _levelGoal;
  bool _canClaimLevel = false;
  double _lastScore = 0;
  double _lastGoal = 0;
};

}  // namespace moonmill
