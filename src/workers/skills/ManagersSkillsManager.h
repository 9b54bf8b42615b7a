#pragma once

#include <map>

#include "core/startup/Singleton.h"
#include "engine/Kernel.h"
#include "workers/skills/ISkill.h"

namespace moonmill {

// Starts, times and ends the Pockles' skills, one for each generator. Only the start time is saved: after a
// restart a skill still within its duration resumes from it (`ISkill::InitializeTimers`), and one that is
// over stays ended while its cooldown goes on.
class ManagersSkillsManager : public Singleton<ManagersSkillsManager> {
 public:
  // All give the generator. `OnSkillApplied` comes when a skill starts, and again when one resumes after a
  // restart.
  static inline engine::Event<std::string> OnSkillApplied;
  static inline engine::Event<std::string> OnSkillRemoved;
  // Raised by the generator's skill button.
  static inline engine::Event<std::string> OnSkillReady;

  // A new skill each time; null for a common Pockle, and for none.
  std::shared_ptr<ISkill> GetSkillForManager(const PocklePtr& pockle) const;
  std::shared_ptr<ISkill> GetSkillForManager(const std::string& pockleId) const;
  // Null when none runs.
  std::shared_ptr<ISkill> GetActiveSkillInGenerator(const std::string& generatorName) const;
  // Whole seconds since the generator's last skill began; 0 when there never was one.
  float GetCooldownElapsed(const std::string& generatorName) const;

  void ApplySkill(const std::string& generatorName, const std::shared_ptr<ISkill>& skill);
  // Runs the skill from the stored start time.
  void ResumeSkill(const std::string& generatorName, const std::shared_ptr<ISkill>& skill);
  void RemoveSkill(const std::string& generatorName);

 private:
  static std::string TimerKey(const std::string& generatorName) { return "started_skill_" + generatorName; }
  engine::Routine CheckDuration(std::string generatorName, std::shared_ptr<ISkill> skill);

  std::map<std::string, std::shared_ptr<ISkill>> _activeSkills;
};

}  // namespace moonmill
