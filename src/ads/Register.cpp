/*
 * Enters the ad classes in the engine's type registry, all through one function that keeps nothing
 * itself. Managers, dialogs, buttons and animations go in as components, and the bonuses as kinds
 * of `IAdBonus`. A new class that data is to name needs its header included above and its place in
 * one of these lists.
 */
#include "ads/Register.h"

#include "ads/GlimmetAdsManager.h"
#include "ads/adhoc/AdHocClock.h"
#include "ads/adhoc/AdHocPointerIndicator.h"
#include "ads/adhoc/AdhocAdAnimation.h"
#include "ads/adhoc/AdhocAdManager.h"
#include "ads/adhoc/PedlarPlace.h"
#include "ads/adhoc/WatchAdhocAdButton.h"
#include "ads/bonuses/PockleUpgradeAdBonus.h"
#include "ads/bonuses/PointsBonus.h"
#include "ads/bonuses/ProductionBonus.h"
#include "ads/bonuses/SpeedupBonus.h"
#include "ads/bonuses/UpgradeBonus.h"
#include "ads/confirm/WatchAdDialog.h"
#include "ads/pockles/UpgradePockleAdDialog.h"
#include "ads/pockles/UpgradePockleAdGameplay.h"
#include "ads/pockles/UpgradePockleWithAdManager.h"
#include "ads/stack/AdBonusAnimation.h"
#include "ads/stack/GlimmetAdBonusButton.h"
#include "ads/stack/GlimmetAdBonusManager.h"
#include "ads/stack/OpenAdBonusDialogButton.h"
#include "ads/stack/StackableAdDialog.h"
#include "ads/stack/WorkshopOnly.h"

namespace moonmill {

void RegisterAdsTypes(engine::Types& types) {
  // The classes that scene data and configuration may name.
  types.Components<AdsManager, GlimmetAdsManager, WatchAdDialog>();
  // The interface comes first and its implementations follow. `GlimmetAdsManager` holds its
  // bonuses as pointers to `IAdBonus`, so an entry in its data has to say which of these it is.
  types.Kinds<IAdBonus, PointsBonus, PointsFlatBonus, ProductionBonus, SpeedupBonus, UpgradeBonus,
              PockleUpgradeAdBonus>();
  types.Components<AdBonusManager, GlimmetAdBonusManager, WatchAdButton, GlimmetAdBonusButton,
                   StackableAdDialog, AdBonusRewardGridItem, OpenAdBonusDialogButton, AdBonusAnimation,
                   WorkshopOnly>();
  types.Components<AdhocAdManager, AdhocAdAnimation, WatchAdhocAdButton, AdHocClock, AdHocPointerIndicator,
                   PedlarPlace>();
  types.Components<UpgradePockleWithAdManager, UpgradePockleAdGameplay, UpgradePockleAdDialog>();
}

}  // namespace moonmill
