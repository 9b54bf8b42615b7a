/*
 * Works out the starting `Amount` of the tasks that credit earlier progress, by walking through
 * all Pockles in `PocklesManager`. The level goal also reads its target from `Data` here, once,
 * before it counts or describes itself.
 */
#include "progression/tasktypes/PockleTaskModels.h"

#include <algorithm>

#include "engine/serial/NumberText.h"
#include "workers/PocklesManager.h"

namespace moonmill {

void UpgradeManagersTaskModel::InitializeTaskModel() {
  const auto pockles = PocklesManager::Instance;
  Amount = 0;
  // The first level is not a level-up: a Pockle at level 5 adds 4. The lower bound of 0 keeps one
  // at level 0 from taking 1 away.
  for (const auto& pockle : pockles->GetAllPockles())
    Amount += std::max(0, pockles->GetPockleLevel(pockle->Id) - 1);
}

void PromoteManagersTaskModel::InitializeTaskModel() {
  const auto pockles = PocklesManager::Instance;
  Amount = 0;
  // Ranks are counted from zero, so a rank index of 2 adds 3.
  for (const auto& pockle : pockles->GetAllPockles()) Amount += pockles->GetPockleRankIndex(pockle->Id) + 1;
}

void ReachLevelManagersTaskModel::CacheVariables() const {
  const engine::Value* level = Data.Find("Level");
  // Text that is no number gives 0, which also ends the parsing, since only -1 means "not read
  // yet".
  if (level && _levelToReach == -1) _levelToReach = engine::ParseInt32(level->ToText()).value_or(0);
}

int ReachLevelManagersTaskModel::GetCurrentAmount() const {
  CacheVariables();
  const auto pockles = PocklesManager::Instance;
  return static_cast<int>(std::ranges::count_if(pockles->GetAllPockles(), [&](const auto& pockle) {
    return pockles->GetPockleLevel(pockle->Id) >= _levelToReach;
  }));
}

std::string ReachLevelManagersTaskModel::GetLocalizedDescription() const {
  CacheVariables();
  const char* key =
      Objective <= 1 ? "TaskDescription_ReachLevelManager" : "TaskDescription_ReachLevelManagers";
  return engine::Localization::Format(key, Objective, _levelToReach);
}

}  // namespace moonmill
