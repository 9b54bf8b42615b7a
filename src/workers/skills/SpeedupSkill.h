#pragma once

#include "workers/skills/ISkill.h"

namespace moonmill {

// Makes its machine throw special pieces, fast.
class SpeedupSkill : public ISkill {
 public:
  // Seconds a cycle.
  float GetDropSpeed() const { return 0.25f; }
  // By the skill's rarity; empty for a common one.
  std::string GetDropName() const;

  std::string GetSkillIconName() const override;
  std::string GetSkillDescription() const override;
  std::string GetSkillShortDescription() const override;
};

}  // namespace moonmill
