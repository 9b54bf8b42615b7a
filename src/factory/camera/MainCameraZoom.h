#pragma once

#include <optional>

#include "engine/Kernel.h"
#include "engine/render/Camera.h"

namespace moonmill {

// Widens the view on taller screens, so that the floor keeps its width and its foot.
class MainCameraZoom : public engine::Component {
 public:
  engine::Ref<engine::Camera> MainCamera;
  // In interface units: the height of the shelf of buttons above the bottom bar, on which the floor stands.
  float ShelfHeight = 0;

  void Fields(engine::Archive& archive) override {
    archive("MainCamera", MainCamera);
    archive("ShelfHeight", ShelfHeight);
  }

 private:
  void OnEnable() override;
  void OnDisable() override;

  void FitToCanvas();

  // The lower limit of the last fit.
  std::optional<float> _lowestHeight;
};

}  // namespace moonmill
