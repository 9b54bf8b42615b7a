/*
 * Converts values to the plain types that fields need, and names the place in the document when
 * that fails. `Enter` and `Leave` keep a path of members, and `Run` puts it before the message of
 * an error. The lenient conversions are tried first, and what they cannot take goes to the value's
 * own accessor, which throws.
 */
#include "engine/serial/Reader.h"

#include "engine/serial/NumberText.h"
#include "engine/text/Strings.h"

namespace engine {

void Reader::Run(const std::function<void()>& read) {
  try {
    read();
  } catch (const ReadError& error) {
    // The path must still stand as it was at the throw, so a `Leave` during unwinding would
    // shorten the place reported.
    if (_place.empty()) throw;
    throw ReadError(Join(_place, ".") + ": " + error.what());
  }
}

bool Reader::Bool(const Value& value) const {
  if (!Options.Strict && value.IsNumber()) return value.AsDouble() != 0;
  const auto parsed = !Options.Strict && value.IsText() ? ParseBool(value.AsText()) : std::nullopt;
  return parsed ? *parsed : value.AsBool();
}

int64_t Reader::Integer(const Value& value, int64_t lowest, int64_t highest) const {
  const auto parsed = !Options.Strict && value.IsText() ? ParseInt64(value.AsText()) : std::nullopt;
  const int64_t number = parsed ? *parsed : value.AsInt64();
  if (number < lowest || number > highest) throw ReadError(std::to_string(number) + " is out of range");
  return number;
}

double Reader::Number(const Value& value) const {
  if (!value.IsText()) return value.AsDouble();
  // These three texts are taken even in a strict reading, because `WriteJson` writes such numbers
  // that way.
  if (value == "NaN") return std::numeric_limits<double>::quiet_NaN();
  if (value == "Infinity") return std::numeric_limits<double>::infinity();
  if (value == "-Infinity") return -std::numeric_limits<double>::infinity();
  const auto parsed = Options.Strict ? std::nullopt : ParseDouble(value.AsText());
  return parsed ? *parsed : value.AsDouble();
}

std::string Reader::Text(const Value& value) const {
  return !Options.Strict && (value.IsNumber() || value.IsBool()) ? WriteJson(value) : value.AsText();
}

Owner* Reader::Follow(const Value& link, Links::Filter wanted) const {
  if (!Options.Scene) throw ReadError("only a scene or a prefab can refer to an object");
  return Options.Scene->Follow(link, wanted);
}

}  // namespace engine
