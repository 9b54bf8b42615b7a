#pragma once

#include "core/layout/HorizontalLayoutGroup.h"
#include "data/items/DropableModel.h"
#include "engine/Kernel.h"
#include "engine/ui/UILocalize.h"

namespace moonmill {

// Lists the reward of the completed level, grants it, and starts the advance.
class PrestigeDialog : public engine::Component {
 public:
  engine::Ref<HorizontalLayoutGroup> RewardsLayout;
  // Says what the advance leads to: the next mill, or the last one again.
  engine::Ref<engine::UILocalize> Description;

  void Fields(engine::Archive& archive) override;

  // Call it at each opening.
  void InitializePrestigeDialog();
  // Acts once for each opening.
  void AdvanceNextLevel();

 private:
  void PopulateReward();
  // What the player will really get for an entry of the reward.
  static std::shared_ptr<DropableModel> DropToShow(const std::shared_ptr<DropableModel>& drop);
  void ShowDrop(const DropableModel& drop);
  engine::Ref<engine::SceneObject> AddToList(const std::string& prefabName);

  std::string _rewardName;
  bool _initialized = false;
  bool _advancing = false;
};

}  // namespace moonmill
