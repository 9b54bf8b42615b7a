#pragma once

#include <string>

namespace drive {

// The optional parts of the game that the bot uses. Changing one shows what it is worth; a tutorial or a task
// that asks for one is obeyed regardless.
struct Habits {
  bool Tapping = true;
  bool Frenzy = true;
  bool Pockles = true;
  bool Skills = true;
  bool Decorations = true;
  bool Absences = true;
  bool AdBonus = false;

  // Throws `Failure` for an unknown name.
  bool& Named(const std::string& name);
};

}  // namespace drive
