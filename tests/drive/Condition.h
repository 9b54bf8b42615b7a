#pragma once

#include <string>

#include "engine/serial/Value.h"

namespace drive {

// A test of the state: a JSON pointer, a comparison and a value, as in `/level >= 2`.
class Condition {
 public:
  // The value is JSON, or else a bare word. Throws `Failure` for a malformed test.
  Condition(std::string pointer, std::string comparison, const std::string& value);

  bool HoldsIn(const engine::Value& state) const;
  // Null where the pointer leads nowhere, but a first step that the state lacks is a `Failure`.
  engine::Value Lookup(const engine::Value& state) const;
  // Says what was found instead.
  std::string Complaint(const engine::Value& state) const;

 private:
  std::string _pointer;
  std::string _comparison;
  engine::Value _expected;
};

}  // namespace drive
