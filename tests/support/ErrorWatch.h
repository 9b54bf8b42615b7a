#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/base/Log.h"

namespace support {

// Listens to the log, and keeps the errors and exceptions that nobody said to expect.
class ErrorWatch : public engine::Owner {
 public:
  ErrorWatch();

  // From here on an error that holds the text is expected; "*" expects any.
  void Allow(std::string text) { _allowed.push_back(std::move(text)); }
  std::vector<std::string> TakeUnexpected() { return std::exchange(_unexpected, {}); }
  // How many lines of any level held the text. Colour markup is dropped first.
  int Count(std::string_view text) const;

 private:
  void OnLine(engine::LogLevel level, const std::string& marked);

  std::vector<std::string> _allowed;
  std::vector<std::string> _unexpected;
  std::vector<std::string> _recent;
};

}  // namespace support
