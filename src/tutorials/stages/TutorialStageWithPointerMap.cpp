/*
 * Moves a map object into the overlay and puts it and the pointer on one target, worked out before
 * the move.
 */
#include "tutorials/stages/TutorialStageWithPointerMap.h"

#include "engine/scene/Scenes.h"

namespace moonmill {

void TutorialStageWithPointerMap::HighlightItem(engine::Ref<engine::SceneObject> item, bool translatePos) {
  const engine::Vec3 place = item->WorldPosition();
  // Without translatePos the item's x and y serve as the screen point unchanged.
  const engine::Vec2 target = translatePos ? GetCameraToUse()->WorldToScreen(place).XY() : place.XY();
  MoveAboveOverlay(*item, translatePos);
  if (TakePointer(Object())) PlacePointerOnScreen(target);
  item->SetWorldPosition(target);
  item->SetScale(engine::Vec3::All(1));
}

engine::Ref<engine::Camera> TutorialStageWithPointerMap::MapCamera() {
  return engine::Scenes::FindWithTag("MapCamera")->Get<engine::Camera>();
}

}  // namespace moonmill
