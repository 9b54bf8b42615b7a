#pragma once

#include "engine/Kernel.h"

namespace moonmill {

// Grows a frame into the unsafe margins of the screen while its content stays in the safe area.
// The margins are screen pixels, used as interface units without conversion.
class SafeAreaBorder : public engine::Component {
 public:
  // The edges it grows into.
  bool Right = true, Left = true, Up = true, Down = true;
  engine::Ref<engine::SceneObject> SafeAreaContent;

  void Fields(engine::Archive& archive) override;
  void Refresh();

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override { Refresh(); }

  engine::Vec2 _originalSizeDelta;
  engine::Vec3 _originalAnchoredPosition;
  engine::Vec2 _originalContentSizeDelta;
  engine::Vec3 _originalContentAnchoredPosition;
};

}  // namespace moonmill
