#pragma once

#include "drive/Session.h"
#include "engine/input/Input.h"
#include "engine/scene/Component.h"

namespace drive {

struct Target {
  engine::Ref<engine::SceneObject> Object;
  std::string Path;
  // In screen pixels from the bottom left.
  engine::Vec2 Point;
  // In the world, under something like a dimmer that lets the tap through.
  bool Covered = false;

  // Whether the path is, or ends in whole names with, `name`.
  bool Is(std::string_view name) const;
};

// Acts on the game as a player does, through its input path. Every gesture runs a few frames.
class Finger {
 public:
  explicit Finger(Session& session) : _session(session) {}

  // All that a tap could reach now.
  static std::vector<Target> Reachable();
  static std::optional<Target> Find(std::string_view name);

  // Fails unless a finger could reach it.
  void Tap(std::string_view name);
  void Tap(engine::Vec2 point);
  void Drag(engine::Vec2 from, engine::Vec2 to);
  // Two fingers around `centre` go from one distance apart to another.
  void Pinch(engine::Vec2 centre, float from, float to);
  void Wheel(float notches);
  void PressKey(engine::Key key);
  void Back() { PressKey(engine::Key::Back); }

 private:
  struct Stroke {
    engine::Vec2 From, To;
  };
  void Sweep(const std::vector<Stroke>& strokes);

  Session& _session;
};

}  // namespace drive
