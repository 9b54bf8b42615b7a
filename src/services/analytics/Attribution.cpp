/*
 * Stands in for an attribution service by journalling calls and events and giving a made-up answer
 * about the install. `Initialize` has to come before `Start`, which does nothing without a
 * listener.
 */
#include "services/analytics/Attribution.h"

#include "engine/base/Log.h"
#include "engine/platform/Desktop.h"
#include "engine/serial/Archive.h"
#include "engine/time/Reply.h"
#include "services/ServiceMode.h"

namespace services {

void LocalAttribution::Initialize(const std::string& /*developerKey*/, const std::string& appId,
                                  engine::Ref<AttributionListener> listener) {
  _listener = listener;
  _journal.Append({{"call", "Initialize"}, {"app", appId}});
}

void LocalAttribution::Start() {
  const ServiceMode mode = ModeOf(Service::Analytics);
  // `_answered` is set last in the chain, so a call that stops at an earlier test does not use up
  // the one answer, and a later `Start` can still give it.
  if (!_listener || mode == ServiceMode::Stall || mode == ServiceMode::Offline ||
      std::exchange(_answered, true))
    return;
  engine::Post({this, [this, mode] {
                  // The listener may have gone between the call and this later step. The mode is
                  // the one that held when `Start` was called.
                  if (!_listener) return;
                  if (mode == ServiceMode::Fail) return _listener->OnConversionDataFail("the service failed");
                  _listener->OnConversionDataSuccess(
                      R"({"install_status": "Organic", "is_first_launch": true})");
                }});
}

std::string LocalAttribution::InstallId() const { return "local-" + engine::Desktop::DeviceId(); }

void LocalAttribution::SendEvent(const std::string& name, const Parameters& parameters) {
  if (_debug) engine::LogInfo("Attribution: " + name + " " + engine::ToJson(parameters));
  _journal.Append({{"event", name}, {"parameters", engine::ToValue(parameters)}});
}

}  // namespace services
