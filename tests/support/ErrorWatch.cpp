#include "support/ErrorWatch.h"

#include <algorithm>

#include "engine/text/Strings.h"

namespace support {
namespace {
constexpr size_t KeptLines = 4000;
}

ErrorWatch::ErrorWatch() { engine::OnLog.Add(this, &ErrorWatch::OnLine); }

int ErrorWatch::Count(std::string_view text) const {
  return static_cast<int>(std::count_if(_recent.begin(), _recent.end(),
                                        [&](auto& line) { return engine::Contains(line, text); }));
}

void ErrorWatch::OnLine(engine::LogLevel level, const std::string& marked) {
  if (_recent.size() == KeptLines) _recent.erase(_recent.begin(), _recent.begin() + KeptLines / 2);
  const std::string& line = _recent.emplace_back(engine::WithoutColorMarkup(marked));
  const auto allows = [&](const std::string& text) { return text == "*" || engine::Contains(line, text); };
  if (level >= engine::LogLevel::Error && std::none_of(_allowed.begin(), _allowed.end(), allows)) {
    _unexpected.push_back(line);
  }
}

}  // namespace support
