/*
 * Declares the navigation bar's map button, which has separate objects for its normal and locked
 * looks; whether it counts as active is read from the normal one.
 */
#pragma once

#include "shell/navigation/NavigationButton.h"

namespace moonmill {

// Also shows and hides the map itself.
class MapNavigationButton : public NavigationButton {
 public:
  engine::Ref<engine::SceneObject> Content;
  engine::Ref<engine::SceneObject> LockedContent;

  void Fields(engine::Archive& archive) override;

  void OnClick() override;
  void Refresh() override;
  bool IsSelected() const override;
  bool ShouldBeActive() const override;
  bool IsContentActive() const override { return Content->ActiveSelf(); }
};

}  // namespace moonmill
