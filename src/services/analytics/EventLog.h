#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <string>
#include <variant>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "engine/time/Reply.h"
#include "services/analytics/Journal.h"

namespace services {

struct LoggedEvent {
  using Parameter = std::variant<double, int64_t, std::string>;

  std::string Name;
  engine::OrderedMap<std::string, Parameter> Parameters;
};

// A client for analytics events with typed parameters.
class EventLog {
 public:
  static constexpr const char* Available = "Available";

  virtual ~EventLog() = default;

  // Answers with the name of a status, which is `Available` when events can be logged.
  virtual engine::Reply<std::string> CheckDependencies() = 0;
  // Off at first; events logged meanwhile are dropped.
  virtual void SetCollectionEnabled(bool enabled) = 0;
  virtual void SetUserId(const std::string& id) = 0;
  virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
  virtual void LogEvent(LoggedEvent event) = 0;
};

// Writes to a journal, and keeps the newest events at hand for tests.
class LocalEventLog : public EventLog {
 public:
  static constexpr size_t MostEvents = 200;

  explicit LocalEventLog(std::filesystem::path file) : _journal(std::move(file)) {}

  std::string UserId;
  engine::OrderedMap<std::string, std::string> UserProperties;
  std::deque<LoggedEvent> Events;

  engine::Reply<std::string> CheckDependencies() override;
  void SetCollectionEnabled(bool enabled) override { _enabled = enabled; }
  void SetUserId(const std::string& id) override { UserId = id; }
  void SetUserProperty(const std::string& name, const std::string& value) override {
    UserProperties[name] = value;
  }
  void LogEvent(LoggedEvent event) override;

 private:
  Journal _journal;
  bool _enabled = false;
};

}  // namespace services
