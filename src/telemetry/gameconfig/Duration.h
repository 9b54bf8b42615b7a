#pragma once

#include "engine/serial/Archive.h"

namespace moonmill {

class Duration {
 public:
  enum class Interval { SECOND, MINUTE, HOUR, DAY, WEEK };

  Duration() = default;
  explicit Duration(float seconds) : _secondsValue(seconds) {}
  // A number, one blank and a unit, such as "5 min". Throws `std::invalid_argument` for anything else.
  explicit Duration(const std::string& text);

  void Fields(engine::Archive& archive) { archive("secondsValue", _secondsValue); }

  operator float() const { return _secondsValue; }
  // In the largest unit of which it holds a whole number: "90 minutes".
  std::string ToString() const;

 private:
  float _secondsValue = 0;
};

}  // namespace moonmill
