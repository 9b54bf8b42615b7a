/*
 * Ties one skill to the manager that stores its start time: the skill supplies the duration, and
 * the manager holds and times it.
 */
#include "workers/skills/ISkill.h"

#include "workers/PocklesManager.h"
#include "workers/skills/ManagersSkillsManager.h"

namespace moonmill {

void ISkill::CacheVariables(const std::string& generatorName) {
  _generatorName = generatorName;
  if (const PocklePtr worker = PocklesManager::Instance->GetPockleModelInGenerator(generatorName))
    _skillData = worker->UpgradeModel;
}

void ISkill::InitializeTimers() {
  const float elapsed = ManagersSkillsManager::Instance->GetCooldownElapsed(_generatorName);
  // Zero must not resume, since it is also the answer when no start is stored. With a duration of
  // 30, 29 resumes and 30 ends.
  if (elapsed > 0 && elapsed < GetDuration()) {
    ManagersSkillsManager::Instance->ResumeSkill(_generatorName, shared_from_this());
  } else {
    RemoveSkill();
  }
}

void ISkill::ApplySkill(float /*duration*/) {
  ManagersSkillsManager::Instance->ApplySkill(_generatorName, shared_from_this());
}

void ISkill::RemoveSkill() { ManagersSkillsManager::Instance->RemoveSkill(_generatorName); }

}  // namespace moonmill
