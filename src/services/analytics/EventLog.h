#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <string>
#include <variant>
#include <vector>

#include "engine/base/OrderedMap.h"

namespace services {

struct LoggedEvent {
  using Parameter = std::variant<double, int64_t, std::string>;

  std::string Name;
  engine::OrderedMap<std::string, Parameter> Parameters;
};

// A client for analytics events with typed parameters.
class EventLog {
 public:
  virtual ~EventLog() = default;

  // Off at first; events logged meanwhile are dropped.
  virtual void SetCollectionEnabled(bool enabled) = 0;
  virtual void SetUserId(const std::string& id) = 0;
  virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
  virtual void LogEvent(LoggedEvent event) = 0;
};

// Keeps the newest events, and leaves them in a JSON file for a developer to read when the run ends.
class LocalEventLog : public EventLog {
 public:
  static constexpr size_t MostEvents = 1000;

  explicit LocalEventLog(std::filesystem::path file) : _file(std::move(file)) {}
  ~LocalEventLog() override;

  std::string UserId;
  engine::OrderedMap<std::string, std::string> UserProperties;
  std::deque<LoggedEvent> Events;

  void SetCollectionEnabled(bool enabled) override { _enabled = enabled; }
  void SetUserId(const std::string& id) override { UserId = id; }
  void SetUserProperty(const std::string& name, const std::string& value) override { UserProperties[name] = value; }
  void LogEvent(LoggedEvent event) override;

 private:
  std::filesystem::path _file;
  bool _enabled = false;
};

}  // namespace services
