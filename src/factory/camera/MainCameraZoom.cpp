#include "factory/camera/MainCameraZoom.h"

#include <cmath>

#include "engine/ui/Canvas.h"
#include "factory/camera/Scroll.h"
#include "shell/screen/UIManager.h"

namespace moonmill {

void MainCameraZoom::OnEnable() { UIManager::OnCanvasHeightSet.Add(this, &MainCameraZoom::FitToCanvas); }

void MainCameraZoom::OnDisable() { UIManager::OnCanvasHeightSet.RemoveAll(this); }

void MainCameraZoom::FitToCanvas() {
  constexpr float ReferenceFieldOfView = 40;
  constexpr float ReferenceLowestHeight = 6.1f;
  const float canvasHeight = UIManager::Instance->CanvasHeight();
  const float stretch = canvasHeight / engine::Canvas::ReferenceSize.Y;
  MainCamera->FieldOfView = ReferenceFieldOfView * stretch;
  // The floor's height that the whole interface spans, at the camera's distance.
  const float seen = 2 * Scroll::Distance * std::tan(engine::ToRadians(MainCamera->FieldOfView) / 2);
  const engine::Vec3 lowest{0, ReferenceLowestHeight * stretch + ShelfHeight / canvasHeight * seen,
                            -Scroll::Distance};
  Scroll::Instance->SetMinPosition(lowest);
  // A resized window keeps its place on the floor: a tutorial may have locked it there.
  const float scrolled = _lowestHeight ? MainCamera->Object().Position().Y - *_lowestHeight : 0;
  _lowestHeight = lowest.Y;
  Scroll::Instance->SetScrollPosition(lowest.Y + scrolled);
}

}  // namespace moonmill
