/*
 * Parses and evaluates one test of the game's state, which is given as a JSON value. The
 * constructor refuses a malformed test; `HoldsIn` looks the value up and compares it, and
 * `Complaint` looks it up again for the message, so it should be given the same state.
 */
#include "drive/Condition.h"

#include <set>

#include "drive/Session.h"
#include "engine/serial/NumberText.h"
#include "engine/text/Strings.h"

namespace drive {

Condition::Condition(std::string pointer, std::string comparison, const std::string& value)
    : _pointer(std::move(pointer)), _comparison(std::move(comparison)) {
  static const std::set<std::string> comparisons{"==", "!=", "<", "<=", ">", ">="};
  if (!_pointer.starts_with('/') || !comparisons.contains(_comparison))
    throw Failure("a test reads like /level >= 2");
  try {
    _expected = engine::ParseJson(value);
  } catch (const engine::ReadError&) {
    // A bare word such as Factory is no JSON and is kept as text, while 2 or true becomes a number
    // or a boolean.
    _expected = value;
  }
}

engine::Value Condition::Lookup(const engine::Value& state) const {
  const engine::Value* found = &state;
  for (const std::string& step : engine::Split(_pointer.substr(1), '/')) {
    if (found == &state && !state.Find(step)) throw Failure("the state has no field '" + step + "'");
    if (!found->IsArray()) {
      // The order matters: "~01" stands for "~1", and undoing "~0" first would go on to turn it
      // into a slash.
      found = &found->Get(engine::Replace(engine::Replace(step, "~1", "/"), "~0", "~"));
      continue;
    }
    // A step that is no number becomes -1 and so the largest `size_t`, which the bounds check
    // turns into null.
    const auto index = static_cast<size_t>(engine::ParseInt32(step).value_or(-1));
    if (index >= found->Items().size()) return {};
    found = &found->Items()[index];
  }
  return *found;
}

bool Condition::HoldsIn(const engine::Value& state) const {
  const engine::Value found = Lookup(state);
  // Unless both sides are numbers, their JSON texts are compared and only `==` or `!=` can hold;
  // `<` between two words is false.
  if (!found.IsNumber() || !_expected.IsNumber()) {
    return _comparison == (engine::WriteJson(found) == engine::WriteJson(_expected) ? "==" : "!=");
  }
  const double left = found.AsDouble(), right = _expected.AsDouble();
  if (left == right) return _comparison == "==" || _comparison == "<=" || _comparison == ">=";
  // Equal numbers are dealt with above, so the first character is enough to cover `<=` and `>=`
  // too.
  return _comparison == "!=" || (left < right && _comparison[0] == '<') ||
         (left > right && _comparison[0] == '>');
}

std::string Condition::Complaint(const engine::Value& state) const {
  return _pointer + " is " + engine::WriteJson(Lookup(state)) + " in " + engine::WriteJson(state);
}

}  // namespace drive
