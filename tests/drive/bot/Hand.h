#pragma once

#include "drive/Finger.h"

namespace drive {

// The bot's only way to act: a finger that is no quicker than a person's.
class Hand {
 public:
  using Filter = std::function<bool(const Target&)>;

  explicit Hand(Session& session) : _session(session), _finger(session) {}

  // What is in reach, from front to back; as of the last gesture or rest.
  const std::vector<Target>& InReach();
  bool CanTap(std::string_view name);
  // The scene may go during any gesture, at the end of a level.
  bool IsGameLoaded() const { return _session.Loaded(); }
  void LookAgain() { _inReach.reset(); }

  // These three tap the first match that is in reach, and say whether there was one.
  bool TapFirst(const Filter& matches);
  bool Tap(std::string_view name);
  bool TapWithin(const engine::SceneObject& object);

  void TapAt(engine::Vec2 point);
  // By at most a third of the screen, through a `centre` given in fractions of it.
  void DragBy(engine::Vec2 pixels, engine::Vec2 centre = {0.5f, 0.5f});
  void Back();
  void Rest(double seconds = SecondsBetweenGestures);

 private:
  // With the frames of a tap itself, three taps a second.
  static constexpr double SecondsBetweenGestures = 0.27;

  Session& _session;
  Finger _finger;
  std::optional<std::vector<Target>> _inReach;
};

// Where an object of the world is seen, in pixels from the bottom left.
engine::Vec2 ScreenPointOf(const engine::SceneObject& worldObject);

}  // namespace drive
