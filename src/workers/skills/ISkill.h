#pragma once

#include "engine/Kernel.h"
#include "workers/PocklesModel.h"

namespace moonmill {

// One use of a Pockle's skill on a generator. `ManagersSkillsManager` makes and times it.
class ISkill : public std::enable_shared_from_this<ISkill> {
 public:
  virtual ~ISkill() = default;

  virtual void InitializeSkill(const std::string& generatorName) { CacheVariables(generatorName); }
  // Takes the numbers of the Pockle that works the generator, if there is one.
  virtual void CacheVariables(const std::string& generatorName);
  // Takes up a use that the stored start time says is still running, and ends any other.
  virtual void InitializeTimers();
  // A skill always runs for `GetDuration`, whatever is passed.
  virtual void ApplySkill(float duration);
  virtual void SkillTimerOver() { RemoveSkill(); }
  virtual void RemoveSkill();

  // Seconds. All three are 0 until the skill has been initialised.
  virtual float GetDuration() const { return _skillData ? _skillData->SkillDuration : 0; }
  virtual float GetCooldown() const { return _skillData ? _skillData->SkillCooldown : 0; }
  virtual float GetMultiplier() const {
    return _skillData ? static_cast<float>(_skillData->SkillMultiplier) : 0;
  }
  virtual std::string GetSkillIconName() const { return ""; }
  virtual std::string GetSkillDescription() const { return ""; }
  virtual std::string GetSkillShortDescription() const { return ""; }

  void SetRarity(int32_t rarity) { _rarity = rarity; }

 protected:
  std::string _generatorName;
  int32_t _rarity = 0;
  std::shared_ptr<const PocklesUpgradeModel> _skillData;
};

}  // namespace moonmill
