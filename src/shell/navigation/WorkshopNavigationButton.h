#pragma once

#include "shell/navigation/NavigationButton.h"

namespace moonmill {

// Leads to the floor, and once there gives way to the upgrades button.
class WorkshopNavigationButton : public NavigationButton {
 public:
  engine::Ref<engine::SceneObject> Content;
  engine::Ref<engine::SceneObject> UpgradeButton;

  void Fields(engine::Archive& archive) override;

  void OnClick() override;
  void Refresh() override;
  bool IsSelected() const override;
  bool ShouldBeActive() const override { return true; }
  bool IsContentActive() const override { return Content->ActiveSelf(); }
};

}  // namespace moonmill
