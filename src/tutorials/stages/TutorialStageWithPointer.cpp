/*
 * Borrows a hand from the interface pool for an item that is about to be lifted, and places it by
 * the archived offset, scale and rotation. The hands go back to the pool when the highlight ends.
 */
#include "tutorials/stages/TutorialStageWithPointer.h"

#include "core/pools/ObjectPool.h"
#include "engine/ui/Canvas.h"
#include "shell/screen/PoolInstances.h"

namespace moonmill {

void TutorialStageWithPointer::Fields(engine::Archive& archive) {
  TutorialStageWithHighlight::Fields(archive);
  archive("Offset", Offset);
  archive("Scale", Scale);
  archive("Rotation", Rotation);
  archive.Action("RepositionPointer", &TutorialStageWithPointer::RepositionPointer);
}

void TutorialStageWithPointer::HighlightItem(engine::Ref<engine::SceneObject> item, bool translatePos) {
  // The hand becomes the item's child before the lift, so it moves along with it. With no hand
  // available, the item is still lifted.
  if (TakePointer(*item)) RepositionPointer();
  TutorialStageWithHighlight::HighlightItem(item, translatePos);
}

bool TutorialStageWithPointer::TakePointer(engine::SceneObject& parent) {
  _handPointer = UIPoolInstance::Instance->UIPool->GetObjectForType("TutorialPointer", Object());
  if (!_handPointer) return false;
  // The field holds only the latest hand, so this list is what lets earlier ones be returned.
  _pointersOut.push_back(_handPointer);
  _handPointer->SetParent(parent);
  _handPointer->SetActive(true);
  return true;
}

void TutorialStageWithPointer::RepositionPointer() {
  if (!_handPointer) return;
  _handPointer->SetLocalPosition(Offset);
  ShapePointer();
}

void TutorialStageWithPointer::PlacePointerOnScreen(engine::Vec2 screenPoint) {
  if (!_handPointer) return;
  // The offset is in interface units and the point in pixels: 40 units at a factor of 1.5 add 60
  // pixels.
  _handPointer->SetWorldPosition(screenPoint + Offset * engine::Canvas::ScaleFactor());
  ShapePointer();
}

void TutorialStageWithPointer::ShapePointer() {
  _handPointer->SetScale({Scale, 0});
  _handPointer->SetRotation(Rotation.Z);
}

void TutorialStageWithPointer::PutEverythingBack() {
  _handPointer = {};
  // Hands leave the items before the base class moves those back. The pool can already be gone by
  // then, hence the check.
  for (const auto& pointer : std::exchange(_pointersOut, {})) {
    if (pointer && UIPoolInstance::Instance) UIPoolInstance::Instance->UIPool->PoolObject(pointer);
  }
  TutorialStageWithHighlight::PutEverythingBack();
}

}  // namespace moonmill
