/*
 * Derives the skill's drop, icon and texts from its rarity alone, so a new rarity needs a case
 * here and its own icon and text keys.
 */
#include "workers/skills/SpeedupSkill.h"

#include "engine/ui/Localization.h"

namespace moonmill {

std::string SpeedupSkill::GetDropName() const {
  switch (_rarity) {
    // Rarity 1 is given no skill, so the drops start at 2.
    case 2:
      return "Speedup_CommonDrop";
    case 3:
      return "Speedup_RareDrop";
    case 4:
      return "Speedup_EpicDrop";
    default:
      return "";
  }
}

std::string SpeedupSkill::GetSkillIconName() const {
  return engine::Format("icon_skill_speedup_{0}", _rarity);
}

std::string SpeedupSkill::GetSkillDescription() const {
  return engine::Localization::Get(engine::Format("SkillDescription_Speedup_{0}", _rarity));
}

std::string SpeedupSkill::GetSkillShortDescription() const {
  return engine::Localization::Get(engine::Format("SkillShortDescription_Speedup_{0}", _rarity));
}

}  // namespace moonmill
