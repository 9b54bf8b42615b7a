#pragma once

#include "engine/Kernel.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace moonmill {

// A line that says what a generator gains from so many unlocked Pockles, and whether it has them.
class PockleBonusGridItem : public engine::Component {
 public:
  engine::Ref<engine::Image> BonusIcon;
  engine::Ref<engine::Label> BonusDescription;
  engine::Ref<engine::Label> BonusRequirement;
  engine::Color RequirementCompleteColor;
  engine::Ref<engine::SceneObject> CheckIcon;

  void Fields(engine::Archive& archive) override;

  // The index is also the number of Pockles that the bonus needs.
  void InitializePockleBonus(const std::string& generatorId, int bonusIndex);
};

}  // namespace moonmill
