#include "core/layout/SafeAreaBorder.h"

#include "core/layout/SafeArea.h"
#include "engine/scene/Engine.h"

namespace moonmill {

void SafeAreaBorder::Fields(engine::Archive& archive) {
  archive("Right", Right);
  archive("Left", Left);
  archive("Up", Up);
  archive("Down", Down);
  archive("SafeAreaContent", SafeAreaContent);
}

void SafeAreaBorder::OnCreate() {
  _originalSizeDelta = Object().Size();
  _originalAnchoredPosition = Object().Position();
  if (!SafeAreaContent) return;
  _originalContentSizeDelta = SafeAreaContent->Size();
  _originalContentAnchoredPosition = SafeAreaContent->Position();
}

void SafeAreaBorder::OnEnable() { SafeArea::OnUpdated.Add(this, &SafeAreaBorder::Refresh); }

void SafeAreaBorder::OnDisable() { SafeArea::OnUpdated.Remove(this, &SafeAreaBorder::Refresh); }

void SafeAreaBorder::Refresh() {
  const engine::Rect safe = *SafeArea::CurrentSA;
  // Until a `SafeArea` has read it, the whole screen would count as margin.
  if (safe == engine::Rect{}) return;
  const float top = Up ? engine::Screen::Height() - safe.Max.Y : 0;
  const float bottom = Down ? safe.Min.Y : 0;
  const float right = Right ? engine::Screen::Width() - safe.Max.X : 0;
  const float left = Left ? safe.Min.X : 0;

  const engine::Vec2 growth{left + right, top + bottom};
  // Growing both ways is taken to be about the centre, and growing one way to be about the far edge.
  const bool bothSides = Left && Right, bothEnds = Up && Down;
  const engine::Vec2 shift{(right - left) * (bothSides ? 0.5f : 1), (top - bottom) * (bothEnds ? 0.5f : 1)};
  Object().SetSize(_originalSizeDelta + growth);
  Object().SetPosition(_originalAnchoredPosition + shift);
  if (!SafeAreaContent) return;
  SafeAreaContent->SetSize(_originalContentSizeDelta - growth);
  SafeAreaContent->SetPosition(_originalContentAnchoredPosition -
                               engine::Vec2{bothSides ? shift.X : 0, bothEnds ? shift.Y : 0});
}

}  // namespace moonmill
