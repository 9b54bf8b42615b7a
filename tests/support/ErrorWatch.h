#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Log.h"

namespace support {

// Listens to the log, and keeps the errors and exceptions that nobody said to expect. It shows the lines
// itself: those from `Shown` up, but none that a test expected, so that a passing run prints only what nobody
// foresaw.
class ErrorWatch : public engine::Owner {
 public:
  ErrorWatch();
  ~ErrorWatch() override;
  ErrorWatch(const ErrorWatch&) = delete;
  ErrorWatch& operator=(const ErrorWatch&) = delete;

  // From here on a line of any level that holds the text is expected; "*" expects any.
  void Allow(std::string text) { _allowed.push_back(std::move(text)); }
  std::vector<std::string> TakeUnexpected() { return std::exchange(_unexpected, {}); }
  // How many lines of any level held the text. Colour markup is dropped first.
  int Count(std::string_view text) const;
  // The expected lines that were kept out of the output, for a test that fails.
  const std::vector<std::string>& Quieted() const { return _quieted; }

  std::optional<engine::LogLevel> Shown = engine::LogLevel::Warning;
  // Shows the expected lines too, for a reader who wants every line.
  bool ShowExpected = false;

 private:
  void OnLine(engine::LogLevel level, const std::string& marked);

  std::vector<std::string> _allowed;
  std::vector<std::string> _unexpected;
  std::vector<std::string> _recent;
  std::vector<std::string> _quieted;
};

}  // namespace support
