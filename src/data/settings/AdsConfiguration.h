/*
 * Holds the settings of three ad networks, each with its own section and a switch in
 * `AdsConfiguration`. The switches start as false, so a default object turns none of them on.
 */
#pragma once

#include "core/configuration/BaseConfiguration.h"

namespace moonmill {

struct AppodealAdsConfiguration : BaseConfiguration {
  std::string AppKey;
  bool UseLocationServices = false;
  bool ChildDirectedApp = false;
  std::vector<std::string> DisabledNetworks;

  void Fields(engine::Archive& archive);
};

struct ApplovinAdsConfiguration : BaseConfiguration {
  bool DebugIntegration = false;
  std::string AppKey;
  std::string AndroidRewardedVideoAdUnitId;
  std::string AndroidInterstitialAdUnitId;
  std::string AndroidBannerAdUnitId;
  std::string AppleRewardedVideoAdUnitId;
  std::string AppleInterstitialAdUnitId;
  std::string AppleBannerAdUnitId;

  void Fields(engine::Archive& archive);
};

struct IronsourceAdsConfiguration : BaseConfiguration {
  std::string AppKey;
  bool OverrideForAndroid = false;
  std::string AndroidAppKey;
  bool OverrideForIOS = false;
  std::string IOSAppKey;

  void Fields(engine::Archive& archive);
  // With the switch set, `AndroidAppKey` is returned even when it is empty; there is no fallback
  // to `AppKey`. The reference points into this object and must not outlive it.
  const std::string& GetAppKey() const { return OverrideForAndroid ? AndroidAppKey : AppKey; }
};

struct AdsConfiguration : BaseConfiguration {
  bool UseAppodeal = false;
  // The type is qualified because the member takes over its name within this struct.
  moonmill::AppodealAdsConfiguration AppodealAdsConfiguration;
  bool UseApplovin = false;
  ApplovinAdsConfiguration ApplovingAdsConfiguration;
  bool UseIronsource = false;
  moonmill::IronsourceAdsConfiguration IronsourceAdsConfiguration;

  void Fields(engine::Archive& archive);
};

}  // namespace moonmill
