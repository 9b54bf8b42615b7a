#pragma once

#include <string_view>

namespace services {

enum class Service { Cloud, Ads, Store, Analytics };

enum class ServiceMode {
  Ok,
  Fail,     // calls are answered with an error
  Stall,    // calls go unanswered, until the service gives up if it ever does
  Offline,  // calls are answered as if there were no network
};

// How a local service behaves, so that tests can make it misbehave. Each is `Ok` when an engine starts.
ServiceMode ModeOf(Service service);
void SetServiceMode(Service service, ServiceMode mode);
// By lower-case names, such as "cloud" and "stall". False when either is unknown.
bool SetServiceMode(std::string_view service, std::string_view mode);

}  // namespace services
