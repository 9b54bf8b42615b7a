/*
 * Takes over the terminal from the engine's log: the constructor silences it and subscribes, and
 * each line is then stripped of colour, matched against the allowed texts, and kept, reported as
 * unexpected, shown or set aside.
 */
#include "support/ErrorWatch.h"

#include <algorithm>

#include "engine/base/Names.h"
#include "engine/text/Strings.h"

namespace support {
namespace {
constexpr size_t KeptLines = 4000;
}

ErrorWatch::ErrorWatch() {
  engine::SetTerminalLogLevel(std::nullopt);
  engine::OnLog.Add(this, &ErrorWatch::OnLine);
}

ErrorWatch::~ErrorWatch() { engine::SetTerminalLogLevel(engine::LogLevel::Warning); }

int ErrorWatch::Count(std::string_view text) const {
  return static_cast<int>(std::count_if(_recent.begin(), _recent.end(),
                                        [&](auto& line) { return engine::Contains(line, text); }));
}

void ErrorWatch::OnLine(engine::LogLevel level, const std::string& marked) {
  // At 4000 lines the oldest 2000 go, so Count sees between 2001 and 4000 recent lines in a long
  // run.
  if (_recent.size() == KeptLines) _recent.erase(_recent.begin(), _recent.begin() + KeptLines / 2);
  const std::string& line = _recent.emplace_back(engine::WithoutColorMarkup(marked));
  const auto allows = [&](const std::string& text) { return text == "*" || engine::Contains(line, text); };
  const bool expected = std::any_of(_allowed.begin(), _allowed.end(), allows);
  // A warning can be shown but is not collected here, so it fails no test by itself.
  if (level >= engine::LogLevel::Error && !expected) _unexpected.push_back(line);
  if (!Shown || level < *Shown) return;
  if (!expected || ShowExpected) return engine::WriteToTerminal(level, marked);
  if (_quieted.size() == KeptLines) _quieted.erase(_quieted.begin(), _quieted.begin() + KeptLines / 2);
  _quieted.push_back("[" + engine::EnumName(level) + "] " + line);
}

}  // namespace support
