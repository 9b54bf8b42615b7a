#pragma once

#include "engine/render/Camera.h"
#include "tutorials/stages/TutorialStageWithPointer.h"

namespace moonmill {

// Points at an object of the map, which it moves into the overlay at its place on the screen.
class TutorialStageWithPointerMap : public TutorialStageWithPointer {
 protected:
  void HighlightItem(engine::Ref<engine::SceneObject> item, bool translatePos) override;
  virtual engine::Ref<engine::Camera> GetCameraToUse() const { return engine::Camera::Main(); }
  static engine::Ref<engine::Camera> MapCamera();
};

}  // namespace moonmill
