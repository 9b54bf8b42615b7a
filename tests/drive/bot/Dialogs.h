#pragma once

#include "drive/bot/Habits.h"
#include "drive/bot/Hand.h"

namespace drive {

bool WantsAdBonus(const Habits& habits);
bool IsTutorialShowing();

// Taps what a tutorial points at; false while none asks for anything.
bool FollowTutorial(Hand& hand);

// Takes what an open dialog gives for nothing, or else leaves it; false while none is open.
bool AnswerDialog(Hand& hand, const Habits& habits);

}  // namespace drive
