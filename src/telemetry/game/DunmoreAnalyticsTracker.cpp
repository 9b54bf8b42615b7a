/*
 * Gathers the properties that describe the player and the build, and ties the tracker's
 * interruption token to ads and purchases. The constructor subscribes the handlers, `SessionInit`
 * copies two values from the SDK configuration, and `Populate` asks the managers for the rest
 * whenever it is called. A manager that is absent or not loaded has its properties left out, so a
 * missing value is not mistaken for zero.
 */
#include "telemetry/game/DunmoreAnalyticsTracker.h"

#include "ads/GlimmetAdsManager.h"
#include "core/configuration/SdkManager.h"
#include "core/helpers/Constants.h"
#include "data/player/CurrencyKeys.h"
#include "data/player/PlayerManager.h"
#include "data/title/TitleManager.h"
#include "factory/idle/ResourceManager.h"
#include "progression/ProgressionManager.h"
#include "shop/catalogue/ShopEvents.h"
#include "shop/catalogue/ShopManager.h"

namespace moonmill {

// Runs both from `InitializeUserData` and from the tracker's `Initialize`. `SdkManager` and its
// configuration have to exist before either of them.
void DunmoreUserData::SessionInit() {
  Environment = SdkManager::Instance->Configuration->Environment;
  SdkVersion = SdkManager::Instance->Configuration->SdkVersion;
}

void DunmoreUserData::Populate(AnalyticsParameters& properties) const {
  Add(properties, "environment", engine::ToValue(Environment));
  Add(properties, "dunmore_sdk_version", engine::ToValue(SdkVersion));
  if (const auto ladder = ProgressionManager::Instance;
      ladder && ladder->IsLoaded && ladder->GetCurrentProgressionModel()) {
    // The cast keeps the progression below a fraction: 3 tasks done of 4 needed gives 0.75.
    const auto needed = static_cast<float>(ladder->GetCurrentProgressionModel()->MinAmountTasksNeeded);
    Add(properties, "current_level", ladder->GetCurrentProgressionLevelNumber());
    Add(properties, "current_level_progression",
        static_cast<float>(ladder->GetTasksCompletedInThisLevel()) / needed);
  }
  if (const auto player = PlayerManager::Instance; player && player->IsLoaded()) {
    Add(properties, "current_potions", player->GetCurrencyBalance(CurrencyKeys::Upgrade));
    Add(properties, "money_spent", player->GetCounter(CountersConstants::REAL_MONEY_SPENT));
    Add(properties, "paying", player->GetFlag(FlagsConstants::IS_SPENDER));
  }
  if (const auto wallet = ResourceManager::Instance; wallet && wallet->IsLoaded) {
    Add(properties, "current_glimmets", wallet->GetResourceAmount("points"));
  }
  const std::string variant =
      TitleManager::Instance ? TitleManager::Instance->GetFromTitleData("variant") : "";
  // An empty variant and the text "none" both count as having no variant, and the property is then
  // left out.
  if (!variant.empty() && variant != "none") properties.TryAdd("variant", variant);
}

DunmoreAnalyticsTracker::DunmoreAnalyticsTracker() {
  GlimmetAdsManager::OnAboutToShowAd.Add(this, &DunmoreAnalyticsTracker::AdShown);
  AdsManager::OnRewardedVideoClosed.Add(this, &DunmoreAnalyticsTracker::AdClosed);
  ShopEvents::OnStartPurchase.Add(this, &DunmoreAnalyticsTracker::PurchaseStarted);
  // Success and failure share one handler, because either outcome has to clear the token that
  // `PurchaseStarted` set. Without the failure subscription, a failed purchase would leave the
  // session marked as interrupted.
  ShopEvents::OnPurchaseCompleted.Add(this, &DunmoreAnalyticsTracker::PurchaseDone);
  ShopManager::OnPurchaseFail.Add(this, &DunmoreAnalyticsTracker::PurchaseDone);
}

}  // namespace moonmill
