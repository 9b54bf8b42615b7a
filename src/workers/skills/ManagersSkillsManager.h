#pragma once

#include "core/startup/LoadableSingleton.h"
#include "engine/Kernel.h"
#include "workers/skills/ISkill.h"

namespace moonmill {

// Starts and ends the Pockles' skills.
class ManagersSkillsManager : public LoadableSingleton<ManagersSkillsManager> {
 public:
  // Both give the generator.
  static inline engine::Event<std::string> OnSkillApplied;
  static inline engine::Event<std::string> OnSkillRemoved;

  // Null when none runs.
  std::shared_ptr<ISkill> GetActiveSkillInGenerator(const std::string& generatorName) const;
};

}  // namespace moonmill
