#pragma once

#include "drive/bot/Habits.h"
#include "drive/bot/Hand.h"

namespace drive {

// A Pockle to put to work on its machine and, perhaps, to level up.
struct Training {
  std::string Machine;
  std::string Pockle;
  bool LevelUp = false;
};

// The cheapest level that can be paid for; failing that, a Pockle that would do better than its machine's
// worker.
std::optional<Training> ChooseTraining(const Habits& habits);

// One gesture in the open Pockles dialog; false when there is nothing to do in it.
bool Train(Hand& hand, const Habits& habits);

}  // namespace drive
