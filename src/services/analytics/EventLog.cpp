#include "services/analytics/EventLog.h"

#include "engine/base/Log.h"
#include "engine/platform/Files.h"
#include "engine/serial/Archive.h"

namespace services {

LocalEventLog::~LocalEventLog() {
  if (Events.empty()) return;
  engine::Value report;
  report["UserId"] = UserId;
  report["UserProperties"] = engine::ToValue(UserProperties);
  for (const LoggedEvent& event : Events) {
    engine::Value entry;
    entry["Name"] = event.Name;
    for (const auto& [name, parameter] : event.Parameters) {
      entry["Parameters"][name] = std::visit([](const auto& value) { return engine::Value(value); }, parameter);
    }
    report["Events"].Items().push_back(std::move(entry));
  }
  if (const auto error = engine::WriteFile(_file, engine::WriteJson(report, true))) {
    engine::LogWarning("Unable to write the analytics events: " + error.message());
  }
}

void LocalEventLog::LogEvent(LoggedEvent event) {
  if (!_enabled) return;
  if (Events.size() == MostEvents) Events.pop_front();
  Events.push_back(std::move(event));
}

}  // namespace services
