#pragma once

#include <string>

#include "engine/base/OrderedMap.h"

namespace moonmill {

// Multipliers by group: "nonGrouped" is the product of those without a group, a group is 1 plus its members'
// bonuses, and "result" is the product of all that.
class MultiplierTable {
 public:
  double Result() const { return _result; }
  const engine::OrderedMap<std::string, double>& Entries() const { return _entries; }

  void Apply(const std::string& group, double multiplier);
  // False when the table has no such group.
  bool Undo(const std::string& group, double multiplier);

 private:
  void UpdateResult();

  engine::OrderedMap<std::string, double> _entries{{"nonGrouped", 1}, {"result", 1}};
  // The "result" entry, which the machines' gauges read every frame.
  double _result = 1;
};

// A generator has a table once a modifier has named it.
using MultiplierTablesByGenerator = engine::OrderedMap<std::string, MultiplierTable>;

}  // namespace moonmill
