/*
 * Turns gestures into input events and runs frames after them, so that the game sees a press
 * before its release. A tap by name searches what is reachable at that moment and fails with the
 * list of it when the name is not there. Drags and pinches share `Sweep`, which moves one finger
 * for each stroke.
 */
#include "drive/Finger.h"

#include "engine/input/InputFeed.h"
#include "engine/ui/Raycast.h"

namespace drive {

using engine::InputFeed;
using engine::Vec2;

bool Target::Is(std::string_view name) const {
  // `Menu/Play` answers to `Play` but not to `lay`. The sizes are compared first, since the index
  // would wrap around when the name is the whole path.
  return Path.ends_with(name) && (Path.size() == name.size() || Path[Path.size() - name.size() - 1] == '/');
}

std::vector<Target> Finger::Reachable() {
  std::vector<Target> targets;
  for (const engine::ReachableTarget& target : engine::ReachableTargets()) {
    targets.push_back({target.Object, target.Object->Path(), target.Point, target.Covered});
  }
  return targets;
}

std::optional<Target> Finger::Find(std::string_view name) {
  for (Target& target : Reachable()) {
    if (target.Is(name)) return std::move(target);
  }
  return std::nullopt;
}

void Finger::Tap(std::string_view name) {
  if (const std::optional<Target> target = Find(name)) return Tap(target->Point);
  std::string message = "no finger could reach it. These are in reach:";
  for (const Target& target : Reachable()) message += "\n  " + target.Path;
  throw Failure(message);
}

void Finger::Tap(Vec2 point) {
  InputFeed::TouchDown(0, point);
  _session.RunFrames(2);
  InputFeed::TouchUp(0, point);
  _session.RunFrames(2);
}

void Finger::Drag(Vec2 from, Vec2 to) { Sweep({{from, to}}); }

void Finger::Pinch(Vec2 centre, float from, float to) {
  // Each finger takes half the distance: from 200 to 100, they start 100 away from the centre and
  // end 50 away.
  const Vec2 start{from / 2, 0}, end{to / 2, 0};
  Sweep({{centre - start, centre - end}, {centre + start, centre + end}});
}

void Finger::Sweep(const std::vector<Stroke>& strokes) {
  constexpr int Steps = 15;
  // Sends the event for each finger before the frames run, so the game sees them move together.
  const auto report = [&](void (*event)(int, Vec2), float progress) {
    int id = 0;
    for (const Stroke& stroke : strokes) event(id++, engine::Lerp(stroke.From, stroke.To, progress));
    _session.RunFrames();
  };
  report(InputFeed::TouchDown, 0);
  for (int step = 1; step <= Steps; ++step) report(InputFeed::TouchMove, static_cast<float>(step) / Steps);
  report(InputFeed::TouchUp, 1);
}

void Finger::Wheel(float notches) {
  // Puts the pointer in the middle of the screen, so the wheel does not turn wherever the last
  // gesture ended.
  InputFeed::TouchMove(0, engine::Screen::Size() / 2);
  InputFeed::Wheel(notches);
  _session.RunFrames(2);
}

void Finger::PressKey(engine::Key key) {
  InputFeed::KeyDown(key);
  _session.RunFrames();
  InputFeed::KeyUp(key);
  _session.RunFrames();
}

}  // namespace drive
