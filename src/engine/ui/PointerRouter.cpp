/*
 * Follows one touch at a time through hover, press, drag and release, in that order, so a touch
 * that lands and lifts within one frame still passes through all of them. A press copies what was
 * hovered, and the release compares the two to tell a click from a lift elsewhere. The pressed
 * control, the drag target and the collider are kept apart, so one touch can reach all three.
 */
#include "engine/ui/PointerRouter.h"

#include "engine/input/InputState.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EnabledComponents.h"
#include "engine/ui/HitMap.h"

namespace engine {
namespace {

// In canvas units.
constexpr float DragThreshold = 24;

template <class Handler, class... Params, class... Args>
void Notify(Ref<SceneObject> object, void (Handler::*method)(Params...), const Args&... args) {
  if (!object || !object->ActiveInHierarchy()) return;
  ForEachEnabled<Handler>(
      *object, [&](Handler& handler) { Guard([&] { (handler.*method)(args...); }, &typeid(handler)); });
}

}  // namespace

std::optional<Touch> PointerRouter::FollowedTouch() const {
  for (const Touch& touch : SystemOf<InputState>().Raw().Touches) {
    // While a touch is followed only its own id matches, so further fingers are ignored until it
    // ends.
    if (_touchId ? touch.Id == _touchId : touch.Phase == TouchPhase::Began) return touch;
  }
  return std::nullopt;
}

void PointerRouter::Run(Phase phase) {
  if (phase != Phase::Pointer) return;
  const InputState& input = SystemOf<InputState>();
  const std::optional<Touch> touch = FollowedTouch();
  const bool lands = touch && !_touchId;
  const bool lifts = touch && touch->Lifted();
  const float wheel = input.Raw().Wheel;
  const Vec2 position = touch ? touch->Position : input.Pointer();
  const bool moved = std::exchange(_event.Position, position) != position;

  // Comes before the wheel, press and release, which all rely on what it finds. A finger that
  // rests costs no hit test.
  if (moved || lands || lifts || wheel != 0) Hover();
  if (wheel != 0) Notify(NearestWith<DragHandler>(_hit), &DragHandler::OnWheel, wheel);
  if (!touch) return;
  if (lands) {
    _touchId = touch->Id;
    Press();
  }
  Drag();
  if (lifts) Release(touch->Phase == TouchPhase::Canceled);
}

void PointerRouter::Hover() {
  _hit = HitMap::OfInterface().Frontmost(_event.Position);
  if (const auto hovered = NearestWith<PointerHandler>(_hit); hovered.Pointer() != _hovered.Pointer()) {
    Notify(std::exchange(_hovered, hovered), &PointerHandler::OnPointerExit, _event);
    Notify(hovered, &PointerHandler::OnPointerEnter, _event);
  }
  if (const auto collider = HitMap::OfWorld().Frontmost(_event.Position);
      collider.Pointer() != _hoveredCollider.Pointer()) {
    Notify(std::exchange(_hoveredCollider, collider), &ColliderPointerHandler::OnColliderExit);
    Notify(collider, &ColliderPointerHandler::OnColliderEnter);
  }
}

void PointerRouter::Press() {
  _event.PressPosition = _event.Position;
  _pressed = _hovered;
  _pressedCollider = _hoveredCollider;
  _dragTarget = NearestWith<DragHandler>(_hit);
  _dragging = false;
  Notify(_pressedCollider, &ColliderPointerHandler::OnColliderPress);
  Notify(_dragTarget, &DragHandler::OnTouched);
  Notify(_pressed, &PointerHandler::OnPointerDown, _event);
}

void PointerRouter::Drag() {
  // Without a drag target the press can still become a click, however far the finger strays in
  // between.
  if (!_dragTarget) return;
  if (!_dragging) {
    // Positions are in pixels and the threshold is in canvas units: at a scale factor of 2 the
    // finger must travel 48 pixels.
    if (Distance(_event.Position, _event.PressPosition) < DragThreshold * Canvas::ScaleFactor()) return;
    _dragging = true;
    Notify(_pressed, &PointerHandler::OnPointerCancel, _event);
    Notify(_dragTarget, &DragHandler::OnBeginDrag, _event);
  }
  Notify(_dragTarget, &DragHandler::OnDrag, _event);
}

void PointerRouter::Release(bool canceled) {
  // Cleared before any return, so that the next touch can be picked up however this one ended.
  _touchId.reset();
  if (_dragging) Notify(_dragTarget, &DragHandler::OnEndDrag, _event);
  const Ref<ExclusiveInput> claimant = SystemOf<InputState>().Claimant();
  // While something claims the input, a press that did not start within its object ends like a
  // canceled one.
  if (canceled || (claimant && !(_pressed && _pressed->IsWithin(claimant->Object())))) {
    // A drag has already sent the cancel when it began.
    if (!_dragging) Notify(_pressed, &PointerHandler::OnPointerCancel, _event);
    return;
  }
  // The world goes first, so that it still sees a dialog that this very tap closes.
  if (_pressedCollider.Pointer() == _hoveredCollider.Pointer()) {
    Notify(_pressedCollider, &ColliderPointerHandler::OnColliderClick);
  }
  Notify(_pressedCollider, &ColliderPointerHandler::OnColliderRelease);
  Notify(_pressed, &PointerHandler::OnPointerUp, _event);
  if (!_dragging && _pressed.Pointer() == _hovered.Pointer())
    Notify(_pressed, &PointerHandler::OnPointerClick, _event);
}

}  // namespace engine
