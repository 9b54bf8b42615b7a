#include "factory/camera/MainCameraZoom.h"

#include "engine/ui/Canvas.h"
#include "factory/camera/Scroll.h"
#include "shell/screen/UIManager.h"

namespace moonmill {

void MainCameraZoom::OnEnable() { UIManager::OnCanvasHeightSet.Add(this, &MainCameraZoom::FitToCanvas); }

void MainCameraZoom::OnDisable() { UIManager::OnCanvasHeightSet.RemoveAll(this); }

void MainCameraZoom::FitToCanvas() {
  constexpr float ReferenceFieldOfView = 40;
  constexpr float ReferenceLowestHeight = 6.1f;
  const float stretch = UIManager::Instance->CanvasHeight() / engine::Canvas::ReferenceSize.Y;
  const engine::Vec3 lowest{0, ReferenceLowestHeight * stretch, -Scroll::Distance};
  MainCamera->FieldOfView = ReferenceFieldOfView * stretch;
  Scroll::Instance->SetMinPosition(lowest);
  // A resized window keeps its place on the floor: a tutorial may have locked it there.
  const float scrolled = _lowestHeight ? MainCamera->Object().Position().Y - *_lowestHeight : 0;
  _lowestHeight = lowest.Y;
  Scroll::Instance->SetScrollPosition(lowest.Y + scrolled);
}

}  // namespace moonmill
