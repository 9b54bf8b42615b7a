/*
 * Ties the fields of the ad settings to their names in an archive. `AdsConfiguration` is the root:
 * it passes a switch and a nested section for each of three networks, and the section describes
 * its own fields. The names are part of the stored format, so renaming one cuts it off from
 * existing settings.
 */
#include "data/settings/AdsConfiguration.h"

namespace moonmill {

void AppodealAdsConfiguration::Fields(engine::Archive& archive) {
  archive("AppKey", AppKey);
  archive("UseLocationServices", UseLocationServices);
  archive("ChildDirectedApp", ChildDirectedApp);
  archive("DisabledNetworks", DisabledNetworks);
}

void ApplovinAdsConfiguration::Fields(engine::Archive& archive) {
  archive("DebugIntegration", DebugIntegration);
  archive("AppKey", AppKey);
  archive("AndroidRewardedVideoAdUnitId", AndroidRewardedVideoAdUnitId);
  archive("AndroidInterstitialAdUnitId", AndroidInterstitialAdUnitId);
  archive("AndroidBannerAdUnitId", AndroidBannerAdUnitId);
  archive("AppleRewardedVideoAdUnitId", AppleRewardedVideoAdUnitId);
  archive("AppleInterstitialAdUnitId", AppleInterstitialAdUnitId);
  archive("AppleBannerAdUnitId", AppleBannerAdUnitId);
}

void IronsourceAdsConfiguration::Fields(engine::Archive& archive) {
  archive("AppKey", AppKey);
  archive("OverrideForAndroid", OverrideForAndroid);
  archive("AndroidAppKey", AndroidAppKey);
  archive("OverrideForIOS", OverrideForIOS);
  archive("IOSAppKey", IOSAppKey);
}

void AdsConfiguration::Fields(engine::Archive& archive) {
  archive("UseAppodeal", UseAppodeal);
  // The section is archived whatever its switch says, so a network that is off keeps its settings.
  archive("AppodealAdsConfiguration", AppodealAdsConfiguration);
  archive("UseApplovin", UseApplovin);
  // Spelled with a "g", as the member is.
  archive("ApplovingAdsConfiguration", ApplovingAdsConfiguration);
  archive("UseIronsource", UseIronsource);
  archive("IronsourceAdsConfiguration", IronsourceAdsConfiguration);
}

}  // namespace moonmill
