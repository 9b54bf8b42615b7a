/*
 * Folds multipliers into their group's entry and recomputes the overall product after each
 * successful change.
 */
#include "core/modifiers/MultiplierTable.h"

#include <cmath>
#include <limits>

namespace moonmill {

void MultiplierTable::Apply(const std::string& group, double multiplier) {
  if (group.empty()) {
    _entries["nonGrouped"] *= multiplier;
  } else if (!_entries.TryAdd(group, multiplier)) {
    // The first member stored its whole multiplier, which already includes the 1, so later ones
    // add only their bonus: 1.5 and then 1.2 make 1.7.
    _entries[group] += multiplier - 1;
  }
  UpdateResult();
}

bool MultiplierTable::Undo(const std::string& group, double multiplier) {
  if (group.empty()) {
    _entries["nonGrouped"] /= multiplier;
  } else if (double* value = _entries.Find(group)) {
    *value -= multiplier - 1;
    if (std::abs(*value) < std::numeric_limits<float>::denorm_min()) _entries.Remove(group);
  } else {
    return false;
  }
  UpdateResult();
  return true;
}

void MultiplierTable::UpdateResult() {
  double result = 1;
  for (const auto& [key, value] : _entries) {
    // Counting the old result would compound it on each update.
    if (key != "result") result *= value;
  }
  _entries["result"] = _result = result;
}

}  // namespace moonmill
