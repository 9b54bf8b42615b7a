/*
 * Covers the ways an offer reaches the player: popups, badges, a featured slot, a map decoration
 * and a dialog of its own. Offers come from configuration, filtered by area and prerequisites, and
 * each test then follows one through showing, paying and what remains on screen after the
 * purchase. Purchases for real money go through the store's own button, while those for game
 * currency take the balance directly. Showings are counted per offer in the player's counters.
 */
#include "ShopFixture.h"
#include "core/panels/PanelGameObject.h"
#include "core/startup/DependencyManager.h"
#include "progression/map/MapPanAndZoom.h"
#include "shop/offers/MapOfferDialog.h"
#include "shop/offers/OfferBadgesManager.h"
#include "shop/offers/OfferFeaturedManager.h"
#include "shop/offers/OfferPopupDialog.h"
#include "shop/offers/OfferPopupsManager.h"
#include "shop/offers/OffersManager.h"
#include "shop/offers/SpecialOfferClickableSprite.h"

namespace moonmill {
namespace {

using OffersTest = ShopFixture;

// Both offers want a popup in the workshop and neither has a prerequisite, so only their order in
// the list sets them apart. The first costs 10 gems and pays 5 coins.
constexpr const char* TwoOffers = R"({"Offers": [
  {"Id": "first", "PrefabName": "HelpDialog", "ShowMode": {"ShowPopup": ["workshop"], "ShowFeatured": ["stall"]},
   "Cost": {"$type": "CurrencyCost", "CurrencyKey": "hard", "Amount": 10},
   "Reward": {"$type": "CurrencyTransaction", "CurrencyKey": "upgrade", "Amount": 5}},
  {"Id": "second", "PrefabName": "HelpDialog", "ShowMode": {"ShowPopup": ["workshop"]}}]})";

TEST_F(OffersTest, EachCheckOfAnAreaShowsItsFirstOffer) {
  SetConfig("offers", TwoOffers);
  Enter();
  Drive("expect /panel == \"HelpDialog\"");
  OfferPopupsManager::OnCheckOfferPopups.Raise("Workshop", true);
  OfferPopupsManager::OnCheckOfferPopups.Raise("workshop", true);
  EXPECT_EQ(Counter("first_PopupShownAmount"), 2);
  // The second offer stays at zero even after repeated checks, so a check does not move on to the
  // next offer in the list.
  EXPECT_EQ(Counter("second_PopupShownAmount"), 0);
}

TEST_F(OffersTest, BadgesAndTheFeaturedOfferGoByArea) {
  // Raising the loaded event again finds each map decoration with its button.
  ExpectWarning("An instance of this object already exist");
  // "late" needs more than 3 visits and is listed first, so it must be passed over and not block
  // "first" in the stall. It is also the only offer featured in the cellar, which therefore has
  // nothing to show.
  SetConfig("offers", R"({"Offers": [
    {"Id": "late", "PrefabName": "Badge", "ShowMode": {"ShowBadge": ["stall"], "ShowFeatured": ["cellar"]},
     "Prereqs": [{"$type": "CounterPrereq", "Key": "Visits", "Comparison": "gt", "Amount": 3}]},
    {"Id": "first", "PrefabName": "Badge", "ShowMode": {"ShowBadge": ["stall"], "ShowFeatured": ["stall"]}},
    {"Id": "other", "PrefabName": "Badge", "ShowMode": {"ShowBadge": ["cellar"]}}]})");
  Enter();
  // Badges are taken from a pool by the offer's PrefabName, so the prefab has to be in the pool
  // before the managers look for it.
  Find("ShopPool")
      .Get<ObjectPool>()
      ->AddPrefabToPool(MakePrefab("Badge", R"({"Components": [{"$type": "OfferBadgeDialog"}]})"));
  MakePrefab("Placers", R"({
    "Components": [{"$type": "OfferBadgesManager", "BadgeLayout": "Badges"},
      {"$type": "OfferFeaturedManager", "FeaturedOfferDialog": "Featured", "NoOfferAvailable": "Nothing"}],
    "Children": [{"Name": "Badges"}, {"Name": "Nothing", "Active": false},
      {"Name": "Featured", "Active": false, "Components": [{"$type": "FeaturedOfferDialog"}]}]})");
  for (const char* area : {"stall", "cellar"}) {
    const auto placers = engine::Instantiate(engine::Prefab("Placers"));
    // Naming the object after its area lets paths such as "stall/Badges" tell the two copies
    // apart.
    placers->Name = placers->Get<OfferBadgesManager>()->AreaId =
        placers->Get<OfferFeaturedManager>()->AreaId = area;
    placers->Get<OfferBadgesManager>()->Pool = Find("ShopPool").Get<ObjectPool>();
  }
  // These managers were created after loading had finished, so the event is raised again to make
  // them fill their places.
  DependencyManager::OnEverythingLoaded.Raise();
  EXPECT_EQ(Find("stall/Badges").ChildCount(), 1);
  EXPECT_TRUE(Shown("stall/Featured") && !Shown("stall/Nothing"));
  EXPECT_TRUE(!Shown("cellar/Featured") && Shown("cellar/Nothing"));

  // The list is emptied without any notice, so the display changes only when a removal is
  // announced. Removing "other" must leave the stall alone, and removing "first" makes it look
  // again and find nothing.
  OffersManager::Instance->AvailableOffers.clear();
  OffersManager::OnOfferRemoved.Raise("other");
  EXPECT_TRUE(Shown("stall/Featured"));
  OffersManager::OnOfferRemoved.Raise("first");
  EXPECT_FALSE(Shown("stall/Featured"));
}

TEST_F(OffersTest, TheGemMineOffersItselfAtATapUntilItIsBought) {
  Boot();
  PlayerManager::Instance->SetCounter("CurrentProgressionLevel", 1);
  PlayerManager::Instance->SetFlag("MapAppointment_potions_1", true);
  // The level and the flag are set on a running game, and the restart lets the map start up with
  // them in place.
  Restart();
  Drive("wait 10\nexpect /screen == \"MAP\"\nexpect /panel == \"\"");
  // The mine must be in view for the tap to land on it.
  MapPanAndZoom::Instance->CenterOnPosition(Find("GemMine").WorldPosition());
  Drive("wait 1\ntap GemMine\nwait 1\ntap BuyOffer\nwait 0.3\ntap StoreBuy");
  CloseReveal();
  EXPECT_FALSE(Shown("GemMine/Boards"));
  // With the collider off, taps no longer reach the mine after the purchase.
  EXPECT_FALSE(Find("GemMine").Get<engine::PolygonCollider>()->Enabled());
}

TEST_F(OffersTest, APopupGrantsOnlyWhatIsPaidFor) {
  SetConfig("offers", TwoOffers);
  Enter();
  const int32_t coins = Balance("upgrade");
  // Brings the balance to exactly 15, enough for one purchase at 10 but not for two.
  PlayerManager::Instance->ChangeCurrency("hard", 15 - Balance("hard"));
  const auto popup = engine::SceneObject::Create("Popup")->Add<OfferPopupDialog>();
  popup->PreShowPopupOffer(OffersManager::Instance->AvailableOffers.front(), "test");
  popup->TryToPurchase();
  // Only 5 gems are left, so this attempt must take nothing and grant nothing.
  popup->TryToPurchase();
  EXPECT_EQ(Balance("hard"), 5);
  EXPECT_EQ(Balance("upgrade"), coins + 5);
}

TEST_F(OffersTest, AnOfferPanelKnowsItsPriceAtItsFirstOpeningAndSellsOnce) {
  Enter();
  const auto log = LogEvents();
  const auto open = [this] {
    PanelsEvents::ShowPanel("NoAdsOfferDialog", PanelBehavior::KeepActive, [](PanelGameObject* panel) {
      // The origin is set before Initialize, because the event that reports the showing is logged
      // from there and carries it.
      panel->Object().Get<ShopGridItem>()->AnalyticsOrigin = "test";
      panel->Object().Get<MapOfferDialog>()->Initialize();
    });
    Game.RunSeconds(1);
  };
  open();
  EXPECT_EQ(Text("NoAdsOfferDialog/BuyOffer/Label"), "$4.99");
  Drive("tap BuyOffer\nwait 0.3\ntap StoreBuy");
  CloseReveal();
  EXPECT_THAT(log->Events, testing::IsSupersetOf(
                               {"OFFER_OFFER_SHOWN no_ads 499 test", "OFFER_OFFER_PRESSED no_ads 499 test"}));

  Game.RunSeconds(1);
  // The second opening goes through the same Initialize, which must now find the offer sold and
  // lock the button.
  open();
  EXPECT_EQ(Text("NoAdsOfferDialog/BuyOffer/Label"), "Bought");
  EXPECT_FALSE(Find("NoAdsOfferDialog/BuyOffer").Get<engine::Button>()->Interactable);
}

TEST_F(OffersTest, AnOfferPanelToldWhatItSellsBeforeItsFirstFrameKnowsThePrice) {
  Enter();
  const auto log = LogEvents();
  const auto dialog = engine::Instantiate(engine::Prefab("NoAdsOfferDialog"));
  // No frame has run since the dialog was created, so Initialize has to find the price by itself
  // and cannot count on any earlier setup in a frame.
  dialog->SetActive(false);
  dialog->Get<MapOfferDialog>()->Initialize();
  EXPECT_THAT(log->Events, testing::Contains(testing::StartsWith("OFFER_OFFER_SHOWN no_ads 499")));
  engine::Destroy(dialog);
}

TEST_F(OffersTest, TheStarterPackSurfacesOnceAfterAReveal) {
  EnterShop();
  // Clears earlier showings, so that the count of 1 at the end covers just the popup that follows
  // the free gift.
  PlayerManager::Instance->SetCounter("starter_pack_PopupShownAmount", 0);
  Drive("tap free_gift/Buy");
  CloseReveal();
  Drive("wait until /panel == \"StarterPackDialog\" within 3\nwait 1\ntap BuyOffer\nwait 0.3\ntap StoreBuy");
  CloseReveal();
  // The purchase ends in a reveal too, and closing that one must not bring the pack up again.
  Drive("wait 2\nexpect /panel == \"\"");
  EXPECT_EQ(Counter("starter_pack_PopupShownAmount"), 1);
  EXPECT_TRUE(PlayerManager::Instance->HasItem("skin_golden_gobbert"));
  EXPECT_FALSE(PlayerManager::Instance->HasItem("skin_2x"));
  EXPECT_GT(Find("StarterPackDialog").Get<PanelGameObject>()->InDuration, 0);
}

}  // namespace
}  // namespace moonmill
