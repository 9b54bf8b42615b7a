/*
 * Turns the safe area reported by the screen into anchors for one rectangle when the component is
 * created.
 */
#pragma once

#include "core/layout/SafeArea.h"
#include "engine/Kernel.h"
#include "engine/scene/Engine.h"

namespace moonmill {

// Fits a rectangle into the screen's safe area, once.
class SafeAreaController : public engine::Component {
 public:
  void Fields(engine::Archive& archive) override {
    archive("_safeAreaRectTransform", _safeAreaRectTransform);
  }

 private:
  void OnCreate() override {
    const engine::Rect area = engine::Screen::SafeArea();
    const engine::Vec2 size = engine::Screen::Size();
    // Anchors are fractions, not pixels: on a screen 2000 high, a safe area from 100 to 1900 gives
    // 0.05 and 0.95.
    _safeAreaRectTransform->SetAnchors(
        {{area.Min.X / size.X, area.Min.Y / size.Y}, {area.Max.X / size.X, area.Max.Y / size.Y}});
  }

  engine::Ref<engine::SceneObject> _safeAreaRectTransform;
};

}  // namespace moonmill
