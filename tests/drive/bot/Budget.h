#pragma once

#include <optional>
#include <string>
#include <vector>

namespace drive {

// Decides what starlight is spent on: the cheapest thing that a task asks for, unless an investment would pay
// for itself sooner than that can be afforded. It reads the game as it is made.
class Budget {
 public:
  Budget();

  // The machine to build or upgrade now; nothing while saving up.
  std::optional<std::string> MachineToBuy() const;
  // Seconds, at the present income, until the nearest task that needs starlight can be done.
  std::optional<double> SecondsToNextGoal() const;
  // Starlight a second.
  double Income() const { return _income; }
  static double IncomeOf(const std::string& machine);

 private:
  struct Purchase {
    std::string Machine;
    double Cost = 0;
    // The income that it adds.
    double Gain = 0;
  };

  static Purchase Quote(const std::string& machine, int units);
  std::vector<Purchase> Investments() const;
  std::vector<Purchase> Goals() const;
  std::optional<Purchase> Choose() const;
  double SecondsToAfford(const Purchase& purchase) const;

  std::vector<std::string> _owned;
  // The one that can be built next.
  std::optional<std::string> _next;
  double _points = 0;
  double _income = 0;
};

}  // namespace drive
