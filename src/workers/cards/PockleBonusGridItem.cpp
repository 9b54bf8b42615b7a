/*
 * Fills one bonus line from its index, which picks the texts and the icon and sets how many
 * unlocked Pockles are needed.
 */
#include "workers/cards/PockleBonusGridItem.h"

#include "engine/ui/Localization.h"
#include "workers/PockleDisplay.h"
#include "workers/PocklesManager.h"

namespace moonmill {

void PockleBonusGridItem::Fields(engine::Archive& archive) {
  archive("BonusIcon", BonusIcon);
  archive("BonusDescription", BonusDescription);
  archive("BonusRequirement", BonusRequirement);
  archive("RequirementCompleteColor", RequirementCompleteColor);
  archive("CheckIcon", CheckIcon);
}

void PockleBonusGridItem::InitializePockleBonus(const std::string& generatorId, int bonusIndex) {
  // Index 3 is met by three or more unlocked Pockles and uses the plural text. Only index 1 takes
  // the singular.
  const bool isMet = PocklesManager::Instance->CountPocklesUnlockedForGenerator(generatorId) >= bonusIndex;
  const char* requirementKey =
      bonusIndex == 1 ? "PocklesDialog_Bonus_RequirementSingular" : "PocklesDialog_Bonus_RequirementPlural";
  BonusDescription->SetText(engine::Localization::Get(engine::Format("PocklesDialog_Bonus_{0}", bonusIndex)));
  BonusRequirement->SetText(engine::Localization::Format(requirementKey, bonusIndex));
  // Both outcomes set the colour and the check mark, so a reused line keeps nothing from its last
  // bonus.
  BonusRequirement->Color = isMet ? RequirementCompleteColor : engine::Color();
  CheckIcon->SetActive(isMet);
  PockleDisplay::LoadSprite(BonusIcon, engine::Format("pockle_bonus_{0}", bonusIndex));
}

}  // namespace moonmill
