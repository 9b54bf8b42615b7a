/*
 * Records analytics events twice: in a journal on disk, and in a bounded list in memory. While
 * logging is disabled an event reaches neither.
 */
#include "services/analytics/EventLog.h"

#include "engine/serial/Archive.h"
#include "services/ServiceMode.h"

namespace services {

engine::Reply<std::string> LocalEventLog::CheckDependencies() {
  return engine::Reply<std::string>::Of(ModeOf(Service::Analytics) == ServiceMode::Fail ? "UnavailableOther"
                                                                                        : Available);
}

void LocalEventLog::LogEvent(LoggedEvent event) {
  if (!_enabled) return;
  engine::Value parameters = engine::Value::Object();
  for (const auto& [name, parameter] : event.Parameters) {
    // A parameter is a variant; visiting it keeps its own type in the journal.
    parameters[name] = std::visit([](const auto& value) { return engine::Value(value); }, parameter);
  }
  _journal.Append({{"event", event.Name},
                   {"parameters", parameters},
                   {"user", UserId},
                   {"userProperties", engine::ToValue(UserProperties)}});
  // At the limit the oldest event makes room for the new one.
  if (Events.size() == MostEvents) Events.pop_front();
  // Moved only now, because the journal entry above still reads the event.
  Events.push_back(std::move(event));
}

}  // namespace services
