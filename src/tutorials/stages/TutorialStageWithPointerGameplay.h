#pragma once

#include "tutorials/stages/TutorialStageWithPointer.h"

namespace moonmill {

// Points at an object of the floor, which it moves into the overlay at its place on the screen.
class TutorialStageWithPointerGameplay : public TutorialStageWithPointer {
 public:
  engine::Vec3 NewScale = engine::Vec3::All(1);

  void Fields(engine::Archive& archive) override;

  void RepositionPointer() override;

 protected:
  void HighlightItem(engine::Ref<engine::SceneObject> item, bool translatePos) override;

 private:
  engine::Vec2 ScreenPoint() const;

  engine::Vec3 _originalPosition;
};

}  // namespace moonmill
