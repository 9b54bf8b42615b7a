/*
 * Turns each custom event into one line of text, in order of arrival, and drops the other
 * notifications except the start, which it answers.
 */
#pragma once

#include "core/analytics/IAnalyticsService.h"

namespace moonmill {

// Keeps the custom events, each as "NAME value value", with "null" for a null value.
class EventRecorder : public IAnalyticsService {
 public:
  std::vector<std::string> Events;

  void TrackCustomEvent(const std::string& name, const AnalyticsParameters* data) override {
    std::string line = name;
    // Null data counts as no parameters and leaves the bare name. Keys are left out, so a "level"
    // of 5 adds only " 5".
    for (const auto& [key, value] : data ? *data : AnalyticsParameters())
      line += " " + (value.IsNull() ? "null" : value.ToText());
    Events.push_back(line);
  }
  void EventIgnored(const std::string& name, const AnalyticsParameters* data) override {
    TrackCustomEvent(name, data);
  }

  // Answers before the call returns, so the caller's callback runs inside its own call.
  void InitializeAnalytics(engine::Callback<> finished) override { finished(); }
  void SetUserId(const std::string&) override {}
  void TrackSessionStartEvent() override {}
  void TrackSessionEndEvent() override {}
  void TrackErrorEvent() override {}
  void TrackTransactionEvent(const TransactionEventModel&) override {}
  void TrackCustomProperty(const std::string&, const std::string&) override {}
  void TrackIapPurchase(const BaseItemModel&, const RealMoneyCost&, const std::string&) override {}
  void DispatchEvents() override {}
};

}  // namespace moonmill
