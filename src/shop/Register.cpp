/*
 * Gathers the shop's classes into one registration call. Components are listed in groups by their
 * part of the shop, the transaction is entered as a kind of its interface, and the reward classes
 * are left to a second function that receives the same registry. A new shop class has to be added
 * to one of these lists, and its header included, before data can name it.
 */
#include "shop/Register.h"

#include "engine/scene/Component.h"
#include "shop/RegisterRewards.h"
#include "shop/cards/GlimmetShopGridItemFreeDaily.h"
#include "shop/cards/GlimmetShopGridItemPockleSpecial.h"
#include "shop/cards/GlimmetShopGridItemStarterPack.h"
#include "shop/cards/ShopDecorationLootboxGridItem.h"
#include "shop/catalogue/GlimmetShopManager.h"
#include "shop/catalogue/TImewarp.h"
#include "shop/catalogue/TimewarpTransaction.h"
#include "shop/confirmation/ShopTimeWarpConfirmationDialogGridItem.h"
#include "shop/events/LimitedTimeEventsManager.h"
#include "shop/info/ShopInfoDialog.h"
#include "shop/info/ShopInfoGridItem.h"
#include "shop/offers/MapOfferDialog.h"
#include "shop/offers/OfferBadgesManager.h"
#include "shop/offers/OfferFeaturedManager.h"
#include "shop/offers/OfferPopupDialog.h"
#include "shop/offers/OffersManager.h"
#include "shop/offers/PackSurface.h"
#include "shop/offers/RefreshWorkshopOffers.h"
#include "shop/offers/SpecialOfferClickableSprite.h"
#include "shop/offers/StarterPackDialog.h"
#include "shop/screen/GlimmetShopDialog.h"
#include "shop/screen/GoToShopSectionButton.h"
#include "shop/screen/ShopDialogPoolInstance.h"
#include "shop/screen/ShopNavigationButton.h"
#include "shop/screen/ShopSpinner.h"
#include "shop/sections/CarouselShopSection.h"
#include "shop/sections/GlimmetMultipleShopSection.h"
#include "shop/sections/MultipleShopSection.h"
#include "shop/sections/SingleShopSection.h"

namespace moonmill {

// Has to run before any data that names a shop class is read.
void RegisterShopTypes(engine::Types& types) {
  // The classes that scene data and configuration may name.
  types.Components<ShopManager, GlimmetShopManager, TImewarp>();
  // Some classes listed here, such as ShopDialog and ShopScrollToSection, have no include of their
  // own name above and are declared by one of the other headers. Removing an include that looks
  // unneeded can therefore break a list that never mentions its file.
  types.Components<ShopDialog, GlimmetShopDialog, ShopScrollToSection, ShopNavigationButton,
                   GoToShopSectionButton, ShopSpinner, ShopDialogPoolInstance>();
  types.Components<MultipleShopSection, GlimmetMultipleShopSection, SingleShopSection, CarouselShopSection,
                   ShopDotButton>();
  types.Components<ShopGridItem, GlimmetShopGridItem, GlimmetShopGridItemFreeDaily,
                   GlimmetShopGridItemSpecial, GlimmetShopGridItemPockleSpecial,
                   GlimmetShopGridItemStarterPack, ShopDecorationLootboxGridItem>();
  types.Components<ShopConfirmationDialogGridItem, ShopTimeWarpConfirmationDialogGridItem, ShopInfoButton,
                   ShopInfoDialog, ShopInfoGridItem>();
  types.Components<OffersManager, OfferPopupsManager, OfferBadgesManager, OfferFeaturedManager,
                   OfferPopupDialog, OfferBadgeDialog, FeaturedOfferDialog, RefreshWorkshopOffers>();
  types.Components<MapOfferDialog, StarterPackDialog, SurfaceStarterPack, SurfaceEpicManagerPack,
                   SpecialOfferClickableSprite>();
  types.Components<LimitedTimeEventsManager>();
  // Unlike the components, a transaction is registered under an interface: ITransaction comes
  // first, then the class that implements it.
  types.Kinds<ITransaction, TimewarpTransaction>();
  // Goes through the same registry, so one call to this function covers the reward classes as
  // well.
  RegisterRewardTypes(types);
}

}  // namespace moonmill
