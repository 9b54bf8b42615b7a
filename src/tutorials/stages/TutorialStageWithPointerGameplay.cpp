/*
 * Lifts a floor object into the overlay and places both it and the pointer where the main camera
 * shows its old world position, a point that is projected afresh on each call.
 */
#include "tutorials/stages/TutorialStageWithPointerGameplay.h"

#include "engine/render/Camera.h"

namespace moonmill {

void TutorialStageWithPointerGameplay::Fields(engine::Archive& archive) {
  TutorialStageWithPointer::Fields(archive);
  archive("NewScale", NewScale);
}

void TutorialStageWithPointerGameplay::HighlightItem(engine::Ref<engine::SceneObject> item,
                                                     bool translatePos) {
  // Must be saved before the move: ScreenPoint projects it, and the item's own position is
  // overwritten below.
  _originalPosition = item->WorldPosition();
  MoveAboveOverlay(*item, translatePos);
  if (TakePointer(Object())) RepositionPointer();
  item->SetWorldPosition(ScreenPoint());
  item->SetScale(NewScale);
}

void TutorialStageWithPointerGameplay::RepositionPointer() { PlacePointerOnScreen(ScreenPoint()); }

engine::Vec2 TutorialStageWithPointerGameplay::ScreenPoint() const {
  return engine::Camera::Main()->WorldToScreen(_originalPosition).XY();
}

}  // namespace moonmill
