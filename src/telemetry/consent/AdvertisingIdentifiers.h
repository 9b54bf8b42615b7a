#pragma once

#include <string>

#include "engine/time/Reply.h"

namespace moonmill {

// Gives the device's advertising identifier, and keeps a valid one for good.
class AAdvertisingIdentifier : public engine::Owner {
 public:
  static constexpr const char* INVALID = "00000000-0000-0000-0000-000000000000";
  static constexpr const char* PLAYER_PREFS_KEY = "CACHED ADVERTISING IDENTIFIER";

  static bool IsValid(const std::string& identifier);

  virtual bool IsTrackingAllowed() const = 0;
  virtual engine::Reply<> RequestTrackingAuthorizationAsync() { return engine::Reply<>::Of({}); }
  engine::Reply<std::string> GetAsync();

 protected:
  virtual engine::Reply<std::string> GetInternal() = 0;
};

// Asks the platform.
class GAID : public AAdvertisingIdentifier {
 public:
  bool IsTrackingAllowed() const override { return true; }

 protected:
  engine::Reply<std::string> GetInternal() override;
};

class UnsupportedAdId : public AAdvertisingIdentifier {
 public:
  bool IsTrackingAllowed() const override { return false; }

 protected:
  engine::Reply<std::string> GetInternal() override { return engine::Reply<std::string>::Of(INVALID); }
};

// What the other mobile platform's device query answers anywhere else.
struct IosDevice {
  struct DefaultProvider {
    static constexpr const char* SystemVersion = "0.0";
    static constexpr bool AdvertisingTrackingEnabled = false;
    static constexpr const char* AdvertisingIdentifier = "";
  };
};

}  // namespace moonmill
