/*
 * Holds the latest log lines in memory and writes them, with the user, version and calls, into a
 * JSON file for each exception. Old files are removed after each report, so the folder's size
 * stays bounded across runs.
 */
#include "services/cloud/CrashReporter.h"

#include <fmt/format.h>

#include <set>

#include "engine/base/Log.h"
#include "engine/platform/Files.h"
#include "engine/scene/Engine.h"
#include "engine/serial/Value.h"
#include "engine/text/Strings.h"
#include "engine/time/DateTime.h"
#include "engine/time/Time.h"

namespace services {

void FolderCrashReporter::Log(const std::string& line) {
  constexpr size_t mostLines = 64;
  _lines.push_back(line);
  // The 65th line pushes out the oldest.
  if (_lines.size() > mostLines) _lines.pop_front();
}

void FolderCrashReporter::LogException(const ReportedException& exception) {
  // The count also rises when a write fails, so a full disk does not lead to endless attempts.
  if (_reportsMade == MostReports) return;
  const auto now = engine::DateTime::FromUnixSeconds(0).AddSeconds(engine::Time::UtcSeconds());
  const std::vector<std::string> calls = engine::SplitNonEmpty(exception.StackTrace, "\n");
  engine::Value report;
  report["Time"] = now.ToIsoText();
  report["Version"] = engine::Engine::Options().Version;
  report["UserId"] = _userId;
  report["Message"] = exception.Message;
  report["StackTrace"] = engine::Value::Array(calls.begin(), calls.end());
  report["Log"] = engine::Value::Array(_lines.begin(), _lines.end());

  // The time comes first so that names sort by age; the count, "-03" for a run's third report,
  // separates reports of the same second.
  const std::string name = fmt::format("{}-{:02}.json", now.Format("yyyyMMdd-HHmmss"), ++_reportsMade);
  if (const std::error_code error = engine::WriteFile(_folder / name, engine::WriteJson(report, true))) {
    engine::LogWarning("Cannot write a crash report: " + error.message());
  }
  RemoveOldReports();
}

void FolderCrashReporter::RemoveOldReports() const {
  std::error_code ignored;
  // The set sorts by path, so its first entry is the oldest report: of 21, that one goes.
  std::set<std::filesystem::path> reports;
  for (const auto& entry : std::filesystem::directory_iterator(_folder, ignored))
    reports.insert(entry.path());
  while (reports.size() > MostReports) engine::RemoveFile(reports.extract(reports.begin()).value());
}

}  // namespace services
