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
  // Taps a button that moves with the floor, or else scrolls towards it.
  bool Reach(const engine::SceneObject& button);

  Hand& _hand;
  const Habits& _habits;
};

}  // namespace drive
