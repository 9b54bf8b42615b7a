#pragma once

#include "tutorials/stages/TutorialStageWithHighlight.h"

namespace moonmill {

// Lays a pointing hand on each lifted object of the interface.
class TutorialStageWithPointer : public TutorialStageWithHighlight {
 public:
  // The hand's, from the object, in interface units.
  engine::Vec2 Offset;
  engine::Vec2 Scale{1, 1};
  engine::Vec3 Rotation;

  void Fields(engine::Archive& archive) override;

  virtual void RepositionPointer();

 protected:
  void HighlightItem(engine::Ref<engine::SceneObject> item, bool translatePos) override;
  void PutEverythingBack() override;
  // A new `_handPointer` under that parent. False when the pool has none.
  bool TakePointer(engine::SceneObject& parent);
  void PlacePointerOnScreen(engine::Vec2 screenPoint);

  engine::Ref<engine::SceneObject> _handPointer;

 private:
  void ShapePointer();

  std::vector<engine::Ref<engine::SceneObject>> _pointersOut;
};

}  // namespace moonmill
