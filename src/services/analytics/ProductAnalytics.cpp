/*
 * Turns calls into journal lines. The user id and properties stay in memory and are copied into
 * each event's line, so a line can be read without those before it.
 */
#include "services/analytics/ProductAnalytics.h"

#include "engine/base/Log.h"
#include "engine/serial/Archive.h"

namespace services {

void LocalProductAnalytics::SetTrackingOptions(const engine::OrderedMap<std::string, bool>& options) {
  _journal.Append({{"call", "SetTrackingOptions"}, {"options", engine::ToValue(options)}});
}

void LocalProductAnalytics::SetUserProperties(const Properties& properties) {
  // Merges: a key given again takes the new value, and keys not named here keep theirs.
  for (const auto& [key, value] : properties) _userProperties[key] = value;
}

void LocalProductAnalytics::LogEvent(const std::string& name, const Properties& properties) {
  if (_verbose) engine::LogInfo("Product analytics: " + name + " " + engine::ToJson(properties));
  _journal.Append({{"event", name},
                   {"parameters", engine::ToValue(properties)},
                   {"user", _userId},
                   {"userProperties", engine::ToValue(_userProperties)}});
}

void LocalProductAnalytics::LogRevenue(const std::string& productId, int quantity, double price) {
  // Revenue lines carry the user's id but not the user's properties.
  _journal.Append({{"revenue", productId}, {"quantity", quantity}, {"price", price}, {"user", _userId}});
}

}  // namespace services
