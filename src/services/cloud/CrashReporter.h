#pragma once

#include <deque>
#include <filesystem>
#include <string>

namespace services {

struct ReportedException {
  std::string Message;
  std::string StackTrace;
};

// Collects reports of things gone wrong, each with the log lines that came before it.
class CrashReporter {
 public:
  virtual ~CrashReporter() = default;

  virtual void SetUserId(const std::string& id) = 0;
  virtual void Log(const std::string& line) = 0;
  virtual void LogException(const ReportedException& exception) = 0;
};

// Writes each report as a JSON file. An error that comes back in every frame cannot fill the disk: a run
// writes only its first reports, and the folder keeps only the newest.
class FolderCrashReporter : public CrashReporter {
 public:
  static constexpr size_t MostReports = 20;

  explicit FolderCrashReporter(std::filesystem::path folder) : _folder(std::move(folder)) {}

  void SetUserId(const std::string& id) override { _userId = id; }
  void Log(const std::string& line) override;
  void LogException(const ReportedException& exception) override;

 private:
  void RemoveOldReports() const;

  std::filesystem::path _folder;
  std::string _userId;
  std::deque<std::string> _lines;
  size_t _reportsMade = 0;
};

}  // namespace services
