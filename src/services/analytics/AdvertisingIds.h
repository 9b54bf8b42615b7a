#pragma once

#include <string>

#include "engine/time/Reply.h"

namespace services {

struct AdvertisingId {
  std::string Id;
  bool TrackingEnabled = false;
  std::string Error;
};

// The platform's advertising identifier.
class AdvertisingIds {
 public:
  virtual ~AdvertisingIds() = default;

  // Nothing when the platform refuses the request outright.
  virtual std::optional<engine::Reply<AdvertisingId>> Request() = 0;
};

// A desktop has no such identifier, so the answer is "tracking disabled" unless a test gives another.
class LocalAdvertisingIds final : public AdvertisingIds {
 public:
  AdvertisingId Answer;

  std::optional<engine::Reply<AdvertisingId>> Request() override {
    return engine::Reply<AdvertisingId>::Of(Answer);
  }
};

}  // namespace services
