#pragma once

#include "core/layout/VerticalLayoutGroup.h"
#include "core/panels/PanelGameObject.h"
#include "engine/Kernel.h"
#include "engine/ui/ScrollView.h"
#include "progression/milestones/MilestoneInfoGridItem.h"

namespace moonmill {

// Lists the level's milestones.
class MilestonesInfoDialog : public engine::Component {
 public:
  engine::Ref<VerticalLayoutGroup> VerticalLG;
  engine::Ref<engine::ScrollView> MilestoneGridItemsScroll;
  engine::Ref<PanelGameObject> Panel;
  // As many as the longest level needs.
  std::vector<engine::Ref<MilestoneInfoGridItem>> MilestonesGridItems;

  void Fields(engine::Archive& archive) override;

  // Also scrolls the milestone in progress into view.
  void Populate();

 private:
  static constexpr float RowPitch = 194;
  static constexpr int RowsAboveCurrent = 3;

  void OnPanelFullyShownBehaviour();
  engine::Routine RestoreMovementType();
};

}  // namespace moonmill
