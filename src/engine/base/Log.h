#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Event.h"

namespace engine {

enum class LogLevel { Info, Warning, Error, Exception };

// Lines may hold <color=name> markup: the terminal shows the colours and the file drops them.
void Log(LogLevel level, std::string_view line);
inline void LogInfo(std::string_view line) { Log(LogLevel::Info, line); }
inline void LogWarning(std::string_view line) { Log(LogLevel::Warning, line); }
inline void LogError(std::string_view line) { Log(LogLevel::Error, line); }

// Hears every line, markup and all. What a listener itself logs is written but not raised.
inline Event<LogLevel, std::string> OnLog;

// None shows no line, for a listener that shows the lines itself (`WriteToTerminal`).
void SetTerminalLogLevel(std::optional<LogLevel> lowest);
void WriteToTerminal(LogLevel level, std::string_view line);
// Also writes to a file from now on, which is rotated so that it stays small.
void OpenLogFile(const std::string& path);
std::string WithoutColorMarkup(std::string_view line);

}  // namespace engine
