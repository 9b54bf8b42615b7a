/*
 * Registers the three balance labels and their count-up actions by name, and turns automatic
 * updating off or on for the whole set. Both switches go through all three references, so each
 * must be assigned.
 */
#include "shell/hud/TopHud.h"

namespace moonmill {

void TopHud::Fields(engine::Archive& archive) {
  archive("HardLabel", HardLabel);
  archive("UpgradeLabel", UpgradeLabel);
  archive("PointsLabel", PointsLabel);
  archive.Action("AnimatePoints", &TopHud::AnimatePoints);
  archive.Action("AnimateHard", &TopHud::AnimateHard);
  archive.Action("AnimateUpgrade", &TopHud::AnimateUpgrade);
}

void TopHud::DisableAllAutoUpdate() {
  HardLabel->DisableAutoUpdate();
  UpgradeLabel->DisableAutoUpdate();
  PointsLabel->DisableAutoUpdate();
}

void TopHud::EnableAllAutoUpdate() {
  HardLabel->EnableAutoUpdate();
  UpgradeLabel->EnableAutoUpdate();
  PointsLabel->EnableAutoUpdate();
}

}  // namespace moonmill
