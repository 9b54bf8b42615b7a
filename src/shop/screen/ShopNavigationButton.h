#pragma once

#include "shell/navigation/NavigationButton.h"

namespace moonmill {

// The shop's tab. It also opens and closes the shop screen as the game state changes.
class ShopNavigationButton : public NavigationButton {
 public:
  // For a bar that has one button for each look: this one takes its place only while the shop is open.
  bool IsSelectedButton = false;
  engine::Ref<engine::SceneObject> Normal;
  engine::Ref<engine::SceneObject> Selected;
  engine::Ref<engine::SceneObject> Content;
  engine::Ref<engine::SceneObject> LockedContent;

  void Fields(engine::Archive& archive) override;

  void OnClick() override;
  void Refresh() override;
  bool IsSelected() const override;
  bool ShouldBeActive() const override;
  bool IsContentActive() const override { return Content->ActiveSelf(); }

 private:
  static bool IsLocked();
};

}  // namespace moonmill
