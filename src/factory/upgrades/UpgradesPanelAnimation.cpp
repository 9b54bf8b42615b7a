/*
 * Maps a machine's list index to a vertical offset and moves the dialog's content there, leaving
 * the offset alone when the name isn't found.
 */
#include "factory/upgrades/UpgradesPanelAnimation.h"

#include "factory/generators/GlimmetGeneratorManager.h"

namespace moonmill {

void UpgradesPanelAnimation::Fields(engine::Archive& archive) {
  archive("Content", Content);
  archive.Action("CenterOnGenerator", &UpgradesPanelAnimation::CenterOnGenerator);
}

void UpgradesPanelAnimation::CenterOnGenerator(const std::string& generatorName) {
  constexpr float RowPitch = 517;
  constexpr float RoomAbove = 332;
  int index = 0;
  if (!GlimmetGeneratorManager::Current()->GetGeneratorCurrentIndex(generatorName, index)) return;
  // Indexes 0 and 1 stay at the top; index 2 gives 2 * 517 - 332 = 702.
  ScrollTo(index < 2 ? 0 : static_cast<float>(index) * RowPitch - RoomAbove);
}

void UpgradesPanelAnimation::ScrollTo(float y) { Content->SetPosition({Content->Position().X, y, 0}); }

}  // namespace moonmill
