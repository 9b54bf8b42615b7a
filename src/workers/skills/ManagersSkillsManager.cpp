/*
 * Keeps at most one running skill for each generator, in a map, beside a start time saved with the
 * player. A fresh use stores its time and then goes the way of a resumed one: map entry, routine,
 * event. The routine watches the clock and tells the skill when its time is over, and the skill's
 * default answer leads back to `RemoveSkill`.
 */
#include "workers/skills/ManagersSkillsManager.h"

#include "core/helpers/TimeHelper.h"
#include "data/player/PlayerManager.h"
#include "workers/PocklesManager.h"
#include "workers/skills/SpeedupSkill.h"

namespace moonmill {

std::shared_ptr<ISkill> ManagersSkillsManager::GetSkillForManager(const PocklePtr& pockle) const {
  if (!pockle || pockle->Rarity == 1) return nullptr;
  const auto skill = std::make_shared<SpeedupSkill>();
  skill->SetRarity(pockle->Rarity);
  return skill;
}

std::shared_ptr<ISkill> ManagersSkillsManager::GetSkillForManager(const std::string& pockleId) const {
  return GetSkillForManager(PocklesManager::Instance->GetPockleModel(pockleId));
}

std::shared_ptr<ISkill> ManagersSkillsManager::GetActiveSkillInGenerator(
    const std::string& generatorName) const {
  const auto found = _activeSkills.find(generatorName);
  return found == _activeSkills.end() ? nullptr : found->second;
}

float ManagersSkillsManager::GetCooldownElapsed(const std::string& generatorName) const {
  const std::string key = TimerKey(generatorName);
  const int64_t started = PlayerManager::Instance->GetTimer(key);
  // Zero stands for no stored start, so it is answered before any time is computed from it.
  if (started == 0) return 0;
  return static_cast<float>(TimeHelper::GetTimeElapsedSinceEvent(TimeHelper::CountedFrom(key, started)));
}

void ManagersSkillsManager::ApplySkill(const std::string& generatorName,
                                       const std::shared_ptr<ISkill>& skill) {
  // The start is stored first because the routine measures from it; an old start could end the new
  // skill at once.
  PlayerManager::Instance->SetTimer(TimerKey(generatorName), TimeHelper::GetTimeInServer());
  ResumeSkill(generatorName, skill);
}

void ManagersSkillsManager::ResumeSkill(const std::string& generatorName,
                                        const std::shared_ptr<ISkill>& skill) {
  _activeSkills[generatorName] = skill;
  StartRoutine(CheckDuration(generatorName, skill));
  OnSkillApplied.Raise(generatorName);
}

void ManagersSkillsManager::RemoveSkill(const std::string& generatorName) {
  // Ending a generator with no running skill raises nothing, so `InitializeTimers` may call this
  // freely.
  if (_activeSkills.erase(generatorName) > 0) OnSkillRemoved.Raise(generatorName);
}

// Both arguments are taken by value because the routine outlives the call that started it.
engine::Routine ManagersSkillsManager::CheckDuration(std::string generatorName,
                                                     std::shared_ptr<ISkill> skill) {
  const float duration = skill->GetDuration();
  while (GetCooldownElapsed(generatorName) < duration) {
    co_await engine::EndOfFrame();
    // The end of a skill that was replaced must not end its successor.
    if (GetActiveSkillInGenerator(generatorName) != skill) co_return;
  }
  skill->SkillTimerOver();
}

}  // namespace moonmill
