/*
 * Passes generator events to the active tasks that they fit. In each handler FillsRequirement
 * judges the generator by its name, and a result of 0 makes AdvanceEach skip the task.
 */
#pragma once

#include "factory/generators/GeneratorManager.h"
#include "progression/tasks/GatedTaskListener.h"
#include "progression/tasktypes/GeneratorTaskModels.h"

namespace moonmill {

class UnlockGeneratorTaskListener : public GatedTaskListener<UnlockGeneratorTaskModel> {
  void Listen() override {
    Follow(GeneratorManager::OnGeneratorFirstPurchase, &UnlockGeneratorTaskListener::UnlockedGenerator);
  }

  void UnlockedGenerator(const std::string& generatorName) {
    AdvanceEach([&](const GeneratorTaskModel& task) { return task.FillsRequirement(generatorName) ? 1 : 0; });
  }
};

// Has no tutorial gate, unlike the other two: purchases count as soon as a matching task is
// active.
class UpgradeGeneratorTaskListener : public ITaskListener<UpgradeGeneratorTaskModel> {
  void Listen() override {
    Follow(GeneratorManager::OnPurchasedGenerator, &UpgradeGeneratorTaskListener::PurchasedGenerator);
  }

  void PurchasedGenerator(const std::string& generatorName, int quantity,
                          const std::shared_ptr<ICost>& /*cost*/) {
    // A bulk purchase counts in full: 10 bought at once add 10.
    AdvanceEach(
        [&](const GeneratorTaskModel& task) { return task.FillsRequirement(generatorName) ? quantity : 0; });
  }
};

class RankUpGeneratorTaskListener : public GatedTaskListener<RankUpGeneratorTaskModel> {
  void Listen() override {
    Follow(GeneratorManager::OnGeneratorRankUp, &RankUpGeneratorTaskListener::RankedUpGenerator);
  }

  void RankedUpGenerator(const std::string& generatorName) {
    AdvanceEach([&](const GeneratorTaskModel& task) { return task.FillsRequirement(generatorName) ? 1 : 0; });
  }
};

}  // namespace moonmill
