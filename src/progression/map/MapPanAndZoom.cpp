/*
 * Turns pointer, touch and wheel input into moves of the virtual camera and changes of its
 * orthographic size. In each unlocked frame a pinch wins over a drag, and the wheel may zoom
 * besides. Input and outside callers go through the same two setters, which act at once when the
 * duration is zero and start a tween otherwise.
 */
#include "progression/map/MapPanAndZoom.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/scene/Engine.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Raycast.h"
#include "factory/camera/ScrollableButton.h"

namespace moonmill {

namespace {

// Negative, because fingers moving apart must shrink the size: a spread from 200 to 300 pixels
// changes it by -1.
constexpr float ZoomPerPinchPixel = -0.01f;
// The narrowest picture that shows the whole width the closest zoom was made for: a building's label fits it.
constexpr float WidestAtClosest = 9.0f / 16.0f;

}  // namespace

void MapPanAndZoom::Fields(engine::Archive& archive) {
  archive("Camera", Camera);
  archive("VCamera", VCamera);
  archive("DecorationsCamera", DecorationsCamera);
  archive("MinZoom", MinZoom);
  archive("MaxZoom", MaxZoom);
}

void MapPanAndZoom::ZoomCamera(float increment) { SetZoomCamera(GetZoomCurrentValue() + increment); }

void MapPanAndZoom::SetZoomCamera(float newValue, float speed, float startDelay, engine::Ease ease) {
  if (speed <= 0) {
    VCamera->OrthographicSize = engine::Clamp(newValue, ClosestZoom(), MaxZoom);
    return;
  }
  // The starting size is read at the call, not when the delay ends.
  engine::TweenValue(this, GetZoomCurrentValue(), newValue, speed,
                     [this](float size) { VCamera->OrthographicSize = size; })
      .With(ease)
      .After(startDelay);
}

float MapPanAndZoom::ClosestZoom() const {
  const float aspect = engine::Screen::Width() / engine::Screen::Height();
  // At an aspect of 0.5 the factor is 0.5625 / 0.5 = 1.125, so a `MinZoom` of 8 becomes 9. The
  // outer `min` keeps the clamp's lower bound from passing its upper one.
  return std::min(MaxZoom, MinZoom * std::max(1.0f, WidestAtClosest / aspect));
}

void MapPanAndZoom::CenterOnPosition(engine::Vec3 position, float moveDuration, float startDelay,
                                     engine::Ease ease) {
  // The camera keeps its own depth; the Z of `position` is ignored.
  const engine::Vec3 target(position.XY(), Camera->Object().WorldPosition().Z);
  if (moveDuration <= 0) {
    VCamera->Object().SetWorldPosition(target);
  } else {
    engine::MoveTo(VCamera->Object(), target, moveDuration, engine::Space::World)
        .With(ease)
        .After(startDelay);
  }
}

bool MapPanAndZoom::IsClickOverUI() {
  const auto hits = engine::RaycastUi(engine::Input::PointerPosition());
  // Just the front hit counts. A "Blocker" or a scrollable button there still lets the map be
  // dragged.
  return !hits.empty() && hits.front()->Name != "Blocker" && !hits.front()->Get<ScrollableButton>();
}

void MapPanAndZoom::OnUpdate() {
  if (_isLocked) return;
  if (engine::Input::PointerWentDown()) {
    // Decided at the press and kept for the whole drag, so one that begins on the UI does not pan
    // after leaving it.
    _isOverUi = IsClickOverUI();
    _dragOrigin = PointerInWorld();
  }
  if (engine::Input::TouchCount() == 2 && !IsClickOverUI()) {
    Pinch();
  } else if (engine::Input::PointerHeld() && !_isOverUi) {
    Pan();
  }
  // The wheel zooms only the map that lies under the pointer, not one beneath a dialog or a list.
  if (engine::Input::Wheel() != 0 && !IsClickOverUI()) ZoomCamera(engine::Input::Wheel());
}

void MapPanAndZoom::Pinch() {
  const engine::Touch& first = engine::Input::Touches()[0];
  const engine::Touch& second = engine::Input::Touches()[1];
  const float before = engine::Distance(first.Position - first.Delta, second.Position - second.Delta);
  ZoomCamera((engine::Distance(first.Position, second.Position) - before) * ZoomPerPinchPixel);
}

// The point first touched stays under the finger.
void MapPanAndZoom::Pan() {
  // If the drag began at x = 5 and the finger is now over x = 3, the camera moves by +2, which
  // brings 5 back under it.
  CenterOnPosition(Camera->Object().WorldPosition() + (_dragOrigin - PointerInWorld()));
}

engine::Vec2 MapPanAndZoom::PointerInWorld() const {
  return Camera->ScreenToPlane(engine::Input::PointerPosition(), 0);
}

}  // namespace moonmill
