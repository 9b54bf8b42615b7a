/*
 * Describes the ladder's rows as the configuration spells them: each Fields call ties a member to
 * its key, so renaming a key orphans the values stored under the old one.
 */
#pragma once

#include "data/transactions/ITransaction.h"
#include "engine/serial/Archive.h"

namespace moonmill {

struct Milestone {
  // Counted after the requirements of the level's earlier milestones.
  int TaskAmountRequirement = 0;
  // May be null, and the milestone can then not be claimed.
  std::shared_ptr<ITransaction> Reward;
  std::string RewardSpriteKey;
  std::string RewardLocalizationKey;

  void Fields(engine::Archive& archive) {
    archive("TaskAmountRequirement", TaskAmountRequirement);
    archive("Reward", Reward);
    archive("RewardSpriteKey", RewardSpriteKey);
    archive("RewardLocalizationKey", RewardLocalizationKey);
  }
};

struct ProgressionGeneratorPockles {
  std::string GeneratorId;
  std::vector<std::string> Pockles;

  void Fields(engine::Archive& archive) {
    archive("GeneratorId", GeneratorId);
    archive("Pockles", Pockles);
  }
};

// One level of the ladder: a row of the "progression" configuration.
struct ProgressionModel {
  // Matched against the player's saved level to find the current row.
  int LevelNumber = 0;
  // In floor order.
  std::vector<std::string> Generators;
  // Collected tasks that complete the level.
  int MinAmountTasksNeeded = 0;
  std::vector<int> TaskIds;
  // Order matters: requirements add up along it, and claims are saved as positions in it.
  std::vector<Milestone> Milestones;
  std::string Layout;
  std::string Background;
  std::vector<ProgressionGeneratorPockles> Pockles;

  void Fields(engine::Archive& archive) {
    archive("LevelNumber", LevelNumber);
    archive("Generators", Generators);
    archive("MinAmountTasksNeeded", MinAmountTasksNeeded);
    archive("TaskIds", TaskIds);
    archive("Milestones", Milestones);
    archive("Layout", Layout);
    archive("Background", Background);
    archive("Pockles", Pockles);
  }
};

}  // namespace moonmill
