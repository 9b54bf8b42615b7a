/*
 * Sends each line to the terminal, to an optional rotating file and then to the OnLog listeners.
 * The terminal has a level threshold, whereas the file and the listeners get every level. Colour
 * markup becomes escape codes on a terminal and is stripped elsewhere, but listeners receive it
 * untouched.
 */
#include "engine/base/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

#include "engine/base/Names.h"
#include "engine/base/OrderedMap.h"

namespace engine {
namespace {

constexpr size_t LogFileBytes = 1 << 20;
// With the current file this makes two, so about 2 MiB in all.
constexpr size_t OlderLogFiles = 1;

std::optional<LogLevel> terminalLevel = LogLevel::Info;
// Null until OpenLogFile succeeds; Log then skips the file.
std::unique_ptr<spdlog::logger> fileLog;
bool raisingLine = false;

std::string ReplaceColorMarkup(std::string_view line, bool withEscapes) {
  static const OrderedMap<std::string_view, std::string_view> escapes{{"<color=red>", "\033[31m"},
                                                                      {"<color=green>", "\033[32m"},
                                                                      {"<color=yellow>", "\033[33m"},
                                                                      {"<color=cyan>", "\033[36m"},
                                                                      {"</color>", "\033[0m"}};
  std::string result;
  while (!line.empty()) {
    const bool tag = line.starts_with("<color=") || line.starts_with("</color>");
    const size_t end = tag ? line.find('>') : std::string_view::npos;
    // Plain text, and a tag that is never closed by '>', is copied one character at a time.
    if (end == std::string_view::npos) {
      result += line.front();
      line.remove_prefix(1);
      continue;
    }
    // An unknown colour yields an empty string, so its tag vanishes. For "<color=red>" `end` is 10
    // and 11 characters are taken.
    if (withEscapes) result += escapes.GetOr(line.substr(0, end + 1));
    line.remove_prefix(end + 1);
  }
  return result;
}

spdlog::level::level_enum FileLevel(LogLevel level) {
  if (level == LogLevel::Info) return spdlog::level::info;
  // Error and Exception share one level in the file.
  return level == LogLevel::Warning ? spdlog::level::warn : spdlog::level::err;
}

}  // namespace

void Log(LogLevel level, std::string_view line) {
  if (terminalLevel && level >= *terminalLevel) WriteToTerminal(level, line);
  if (fileLog) fileLog->log(FileLevel(level), WithoutColorMarkup(line));
  // A line logged by a listener finds the flag set and stops here, already written; raising it too
  // could recurse without end.
  if (std::exchange(raisingLine, true)) return;
  OnLog.Raise(level, std::string(line));
  raisingLine = false;
}

void SetTerminalLogLevel(std::optional<LogLevel> lowest) { terminalLevel = lowest; }

void WriteToTerminal(LogLevel level, std::string_view line) {
  // Escape codes would be clutter when stderr is redirected to a file or pipe.
  const std::string shown = ReplaceColorMarkup(line, isatty(STDERR_FILENO) != 0);
  std::fprintf(stderr, "[%s] %s\n", EnumName(level).c_str(), shown.c_str());
}

void OpenLogFile(const std::string& path) {
  try {
    // Readable by its owner alone, like all of the data folder, and so is each file that rotation begins.
    spdlog::file_event_handlers handlers;
    handlers.after_open = [](const spdlog::filename_t&, std::FILE* file) { ::fchmod(::fileno(file), 0600); };
    // The `_st` sink does no locking, so logging must stay on one thread.
    const auto sink = std::make_shared<spdlog::sinks::rotating_file_sink_st>(path, LogFileBytes,
                                                                             OlderLogFiles, false, handlers);
    // Replaced only once the new sink has opened, so a failure keeps any earlier log.
    fileLog = std::make_unique<spdlog::logger>("", sink);
    // Info is the lowest level used here, so every line is flushed at once and survives a crash.
    fileLog->flush_on(spdlog::level::info);
  } catch (const spdlog::spdlog_ex& error) {
    LogWarning(error.what());
  }
}

std::string WithoutColorMarkup(std::string_view line) { return ReplaceColorMarkup(line, false); }

}  // namespace engine
