#pragma once

#include "engine/Kernel.h"
#include "engine/ui/PointerHandlers.h"

namespace moonmill {

// The base of what can be tapped in the world. A drag is no tap, and nothing is tapped while a dialog shows.
class ClickableSprite : public engine::Component, public engine::ColliderPointerHandler {
 public:
  bool IgnoreIfOverUI = false;
  // In screen pixels.
  float DragThreshold = 10;

  void Fields(engine::Archive& archive) override {
    archive("IgnoreIfOverUI", IgnoreIfOverUI);
    archive("DragThreshold", DragThreshold);
  }

  virtual void DoClickAction() {}

  void OnColliderPress() override;
  void OnColliderRelease() override;
  bool WantsTaps() const override;

 private:
  engine::Vec2 _clickPosition;
};

}  // namespace moonmill
