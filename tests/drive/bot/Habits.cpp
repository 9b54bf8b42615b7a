/*
 * Finds a habit's switch by its text name through a table of member pointers. Named returns a
 * reference, so assigning to the result changes this very object.
 */
#include "drive/bot/Habits.h"

#include "drive/Session.h"

namespace drive {

bool& Habits::Named(const std::string& name) {
  static const std::map<std::string, bool Habits::*> habits{
      {"tapping", &Habits::Tapping}, {"frenzy", &Habits::Frenzy},           {"pockles", &Habits::Pockles},
      {"skills", &Habits::Skills},   {"decorations", &Habits::Decorations}, {"absences", &Habits::Absences},
      {"ad-bonus", &Habits::AdBonus}};
  const auto found = habits.find(name);
  if (found == habits.end()) throw Failure("there is no such habit");
  return this->*found->second;
}

}  // namespace drive
