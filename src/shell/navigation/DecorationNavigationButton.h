#pragma once

#include "engine/tween/Tween.h"
#include "shell/navigation/NavigationButton.h"

namespace moonmill {

// Enters the map's decoration mode, during which the bar slides away.
class DecorationNavigationButton : public NavigationButton {
 public:
  engine::Ref<engine::SceneObject> Content;
  engine::Ref<engine::SceneObject> NavigationHudRectTransform;

  void Fields(engine::Archive& archive) override;

  void OnClick() override;
  void Refresh() override;
  bool IsSelected() const override;
  bool ShouldBeActive() const override;
  bool IsContentActive() const override { return Content->ActiveSelf(); }

 private:
  static constexpr float BarShownY = -110;
  // Clear of the bottom even above a home indicator, where the safe area lifts the bar.
  static constexpr float BarHiddenY = -600;
  static constexpr float SlideSeconds = 0.25f;

  engine::Tween _slide;
};

}  // namespace moonmill
