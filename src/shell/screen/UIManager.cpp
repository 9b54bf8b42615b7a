#include "shell/screen/UIManager.h"

#include "core/layout/SafeArea.h"

namespace moonmill {

void UIManager::OnStart() {
  const engine::Vec2 size = Object().LocalRect().Size() - SafeArea::CurrentSA->Min;
  _canvasHeight = size.Y;
  _canvasWidth = size.X;
  OnCanvasHeightSet.Raise();
}

}  // namespace moonmill
