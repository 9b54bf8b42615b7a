/*
 * Polls the screen's safe area and, when it differs from the last one applied, converts it to
 * anchors and raises OnUpdated.
 */
#include "core/layout/SafeArea.h"

#include "engine/scene/Engine.h"

namespace moonmill {

void SafeArea::Fields(engine::Archive& archive) {
  archive("ConformX", ConformX);
  archive("ConformY", ConformY);
}

engine::Rect SafeArea::GetSafeArea() { return engine::Screen::SafeArea(); }

void SafeArea::Refresh() {
  *CurrentSA = GetSafeArea();
  if (*CurrentSA != _lastSafeArea) ApplySafeArea(*CurrentSA);
}

void SafeArea::ApplySafeArea(engine::Rect area) {
  _lastSafeArea = area;
  const engine::Vec2 screen = engine::Screen::Size();
  // Pixels become fractions of the screen: 100 to 1900 of 2000 gives 0.05 to 0.95. An axis that
  // does not conform spans 0 to 1.
  Object().SetAnchors({{ConformX ? area.Min.X / screen.X : 0, ConformY ? area.Min.Y / screen.Y : 0},
                       {ConformX ? area.Max.X / screen.X : 1, ConformY ? area.Max.Y / screen.Y : 1}});
  OnUpdated.Raise();
}

}  // namespace moonmill
