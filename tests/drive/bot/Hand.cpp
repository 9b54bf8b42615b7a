/*
 * Turns the bot's choices into finger gestures and lets the game run after each one. The list of
 * targets is read on demand and kept until LookAgain drops it, so several questions within a turn
 * share one reading.
 */
#include "drive/bot/Hand.h"

#include "engine/render/Camera.h"

namespace drive {

using engine::Vec2;

const std::vector<Target>& Hand::InReach() {
  if (!_inReach) _inReach = Finger::Reachable();
  return *_inReach;
}

bool Hand::CanTap(std::string_view name) {
  // Covered targets count here, while TapFirst passes them over.
  return std::ranges::any_of(InReach(), [&](const Target& target) { return target.Is(name); });
}

bool Hand::TapFirst(const Filter& matches) {
  const auto found = std::ranges::find_if(
      InReach(), [&](const Target& target) { return !target.Covered && matches(target); });
  if (found == InReach().end()) return false;
  // The rest inside TapAt drops the list, so found must not be used after this call.
  TapAt(found->Point);
  return true;
}

bool Hand::Tap(std::string_view name) {
  return TapFirst([&](const Target& target) { return target.Is(name); });
}

bool Hand::TapWithin(const engine::SceneObject& object) {
  return TapFirst([&](const Target& target) { return target.Object->IsWithin(object); });
}

void Hand::TapAt(Vec2 point) {
  _finger.Tap(point);
  Rest();
}

void Hand::DragBy(Vec2 pixels, Vec2 centre) {
  const Vec2 size = engine::Screen::Size(), most = size / 3;
  // On a screen 900 wide, a move of 500 becomes 300.
  const Vec2 move{std::clamp(pixels.X, -most.X, most.X), std::clamp(pixels.Y, -most.Y, most.Y)};
  const Vec2 middle = size * centre;
  _finger.Drag(middle - move / 2, middle + move / 2);
  Rest(0.1);
}

void Hand::Back() {
  _finger.Back();
  Rest();
}

void Hand::Rest(double seconds) {
  // Dropped first, as the targets may change while the game runs.
  LookAgain();
  _session.RunSeconds(seconds);
}

Vec2 ScreenPointOf(const engine::SceneObject& worldObject) {
  const engine::Vec3 point = engine::Camera::Filming(worldObject)->WorldToScreen(worldObject.WorldPosition());
  return {point.X, point.Y};
}

}  // namespace drive
