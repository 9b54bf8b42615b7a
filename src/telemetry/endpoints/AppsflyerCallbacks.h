/*
 * Receives the attribution client's answers as a scene component. Conversion data goes to the
 * analytics module, and failures are only logged.
 */
#pragma once

#include "services/analytics/Attribution.h"
#include "telemetry/module/AnalyticsModule.h"

namespace moonmill {

// Passes the attribution client's answers on to the analytics module.
class AppsflyerCallbacks : public engine::Component, public services::AttributionListener {
 public:
  // Needed before the client can call back, since `OnConversionDataSuccess` uses the module
  // without a check.
  void Initialize(AnalyticsModule& analytics) { _analytics = analytics; }

  void OnConversionDataSuccess(const std::string& conversionData) override {
    _analytics->UpdateAppsFlyerConversionData(conversionData);
  }
  void OnConversionDataFail(const std::string& error) override {
    AnalyticsDebug::LogError("AppsflyerCallbacks: onConversionDataFail = " + error);
  }
  // Required by the listener interface; a successful answer is deliberately given no effect.
  void OnAppOpenAttribution(const std::string&) override {}
  void OnAppOpenAttributionFailure(const std::string& error) override {
    AnalyticsDebug::LogError("AppsflyerCallbacks: onAppOpenAttributionFailure = " + error);
  }

 private:
  engine::Ref<AnalyticsModule> _analytics;
};

}  // namespace moonmill
