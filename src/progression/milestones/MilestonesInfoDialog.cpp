/*
 * Fills the prepared rows with the level's milestones and places the list near the current one.
 * Populate sets the scroll view to clamped movement while the panel opens, and the handler for the
 * fully shown panel restores elastic movement a frame later.
 */
#include "progression/milestones/MilestonesInfoDialog.h"

#include <algorithm>

#include "core/layout/LayoutRebuilder.h"
#include "progression/ProgressionManager.h"

namespace moonmill {

void MilestonesInfoDialog::Fields(engine::Archive& archive) {
  archive("VerticalLG", VerticalLG);
  archive("MilestoneGridItemsScroll", MilestoneGridItemsScroll);
  archive("Panel", Panel);
  archive("MilestonesGridItems", MilestonesGridItems);
}

void MilestonesInfoDialog::Populate() {
  Panel->OnPanelFullyShown.Add(this, &MilestonesInfoDialog::OnPanelFullyShownBehaviour);
  const auto progression = ProgressionManager::Instance;
  int index = 0;
  for (const auto& row : MilestonesGridItems) {
    if (!row) continue;
    // Activity is set first, as only active rows are refreshed. Empty slots are skipped without
    // using up a milestone index.
    row->SetActive(index < progression->GetMilestonesNeededToCompleteThisLevel());
    if (row->IsActive()) row->Refresh(index);
    ++index;
  }
  VerticalLG->Rebuild();

  // Clamped, so that a place beyond the end is corrected at once instead of springing back in view.
  MilestoneGridItemsScroll->Movement = engine::ScrollMovement::Clamped;
  engine::SceneObject& content = VerticalLG->Object();
  // Three completed rows stay visible above the current one. With 5 completed, 2 rows are hidden
  // and the content moves by 2 * 194 = 388; with 3 or fewer it stays at 0.
  const int rowsHidden = std::max(0, progression->GetMilestonesCompletedInThisLevel() - RowsAboveCurrent);
  content.SetPosition({content.Position().X, static_cast<float>(rowsHidden) * RowPitch});
  LayoutRebuilder::ForceRebuildLayoutImmediate(content);
}

void MilestonesInfoDialog::OnPanelFullyShownBehaviour() {
  // Populate subscribes on each call, so the handler removes itself after running.
  Panel->OnPanelFullyShown.RemoveAll(this);
  StartRoutine(RestoreMovementType());
}

engine::Routine MilestonesInfoDialog::RestoreMovementType() {
  co_await engine::NextFrame();
  MilestoneGridItemsScroll->Movement = engine::ScrollMovement::Elastic;
  MilestoneGridItemsScroll->SetEnabled(true);
}

}  // namespace moonmill
