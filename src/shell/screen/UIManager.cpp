/*
 * Raises the size event only when the measured size differs, after both fields hold the new values
 * for listeners.
 */
#include "shell/screen/UIManager.h"

#include "core/layout/SafeArea.h"

namespace moonmill {

void UIManager::Measure() {
  const engine::Vec2 size = Object().LocalRect().Size() - SafeArea::CurrentSA->Min;
  if (size == engine::Vec2{_canvasWidth, _canvasHeight}) return;
  _canvasHeight = size.Y;
  _canvasWidth = size.X;
  OnCanvasHeightSet.Raise();
}

}  // namespace moonmill
