#pragma once

#include "drive/bot/Habits.h"
#include "drive/bot/Hand.h"

namespace drive {

// The chores of the factory floor. Each makes at most one gesture, and says whether it did.
class FloorWork {
 public:
  FloorWork(Hand& hand, const Habits& habits) : _hand(hand), _habits(habits) {}

  bool CollectRewards();
  bool Buy();
  bool OpenPockles();
  bool StartFrenzy();
  bool UseSkill();
  bool PushPiece();
  bool TapBottle();

 private:
  // Taps a button that moves with the floor, or else scrolls towards the height at which it is seen.
  bool Reach(const engine::SceneObject& button, float screenHeight);
  bool ReachControl(const engine::SceneObject& button) { return Reach(button, button.WorldPosition().Y); }
  bool ReachInWorld(const engine::SceneObject& object) { return Reach(object, ScreenPointOf(object).Y); }

  Hand& _hand;
  const Habits& _habits;
};

}  // namespace drive
