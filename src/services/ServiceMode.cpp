/*
 * Keeps one table of service modes for the local services to consult through `ModeOf`. Modes are
 * set by enum value or by name, and the named form ends in the other one.
 */
#include "services/ServiceMode.h"

#include "engine/base/Names.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Static.h"
#include "engine/text/Strings.h"

namespace services {
namespace {

engine::Static<engine::OrderedMap<Service, ServiceMode>> serviceModes;

template <class Enum>
std::optional<Enum> FromLowerCaseName(std::string_view name) {
  // An empty name has no first letter to raise. Otherwise "cloud" becomes "Cloud", the spelling of
  // the enum.
  if (name.empty()) return {};
  return engine::ParseEnum<Enum>(engine::ToUpper(name.substr(0, 1)).append(name.substr(1)));
}

}  // namespace

ServiceMode ModeOf(Service service) { return serviceModes->GetOr(service, ServiceMode::Ok); }

void SetServiceMode(Service service, ServiceMode mode) { (*serviceModes)[service] = mode; }

bool SetServiceMode(std::string_view service, std::string_view mode) {
  const auto namedService = FromLowerCaseName<Service>(service);
  const auto namedMode = FromLowerCaseName<ServiceMode>(mode);
  // Both names are checked before anything is stored, so a half-valid pair changes nothing.
  if (!namedService || !namedMode) return false;
  SetServiceMode(*namedService, *namedMode);
  return true;
}

}  // namespace services
