/*
 * Plays the shop from the tap on a card to the reveal, and checks prices, refusals, real money
 * purchases, timers and carousels. Some tests use the game's own catalogue, others call SetShop
 * before entering so that a small one is loaded instead. Purchases are made either by driving the
 * screen, which includes the confirmation, or by calling DoPurchase on a card, which also works
 * where the button is hidden. Results are read back from balances, counters, visible objects and
 * the callbacks registered on the fixture's Listener.
 */
#include "ShopFixture.h"
#include "core/helpers/TimeHelper.h"
#include "data/costs/CurrencyCost.h"
#include "data/items/ItemsManager.h"
#include "drive/Finger.h"
#include "engine/input/InputFeed.h"

#include "core/format/FormatHelper.h"
#include "core/helpers/GameModeManager.h"
#include "data/transactions/GlimmetItemTransaction.h"
#include "factory/idle/ResourceManager.h"
#include "shop/catalogue/ShopEvents.h"
#include "shop/confirmation/ShopTimeWarpConfirmationDialogGridItem.h"
#include "shop/screen/GlimmetShopDialog.h"
#include "shop/sections/CarouselShopSection.h"

namespace moonmill {
namespace {

using testing::ElementsAre;

class ShopTest : public ShopFixture {
 public:
  static void SetPrice(const std::string& item, int32_t gems) {
    // Replaces the cost on the item that the manager holds, so the game must already be running. A
    // fixed price keeps the sums of a test independent of the catalogue.
    ItemsManager::Instance->GetItem(item)->Cost = std::make_shared<CurrencyCost>("hard", gems);
  }

  // Enters a shop whose only section has this timer, at 08:00.
  void EnterWithTimer(const std::string& data) {
    SetShop("", data);
    // The listener is added before the shop opens, or the refresh at first sight would not be
    // counted.
    ShopSection::OnShopSectionRefreshed.Add(&Listener, [this] { ++Refreshes; });
    EnterShop();
  }

  static int64_t SectionTimeLeft() { return Find("SectionTimer").Get<TimerLabel>()->TimeLeft(); }

  // A carousel of three pages, 100 wide, on the strip of this `ScrollableAreaHandler`.
  engine::Ref<CarouselShopSection> MakeCarousel(const std::string& handler) {
    const std::string card =
        R"({"Id": "free_gift", "ItemName": "free_gift", "SectionId": "daily", "PrefabName": "Page"})";
    // One card listed three times is enough for three pages. The shop is entered before the
    // carousel is made because ShopPool is looked up in the running scene below.
    SetShop(card + "," + card + "," + card);
    EnterShop();
    MakePrefab(
        "Page",
        R"({"Components": [{"$type": "ShopGridItem"}, {"$type": "ScrollableArea"}, {"$type": "LayoutElement", "PreferredWidth": 100}]})");
    MakePrefab(
        "PageDot",
        R"({"Components": [{"$type": "ShopDotButton", "ActiveDot": "On", "InactiveDot": "Off"}], "Children": [{"Name": "On"}, {"Name": "Off"}]})");
    // The handler text goes into the Components array of the strip as it is, so it may hold
    // several components separated by commas. The two AutoScroll times are what the carousel tests
    // count with: two seconds on a page, five after a tap or an arrow.
    const auto carousel = engine::Instantiate(MakePrefab("Carousel", R"({
    "Components": [{"$type": "CarouselShopSection", "AutoScrollSecondsStill": 2, "AutoScrollSecondsToResume": 5,
      "DotNavigationButtonPrefab": "PageDot", "DotNavigationButtonLayout": "Dots", "ScrollableArea": "Strip"}],
    "Children": [{"Name": "Dots", "Components": [{"$type": "HorizontalLayoutGroup"}]},
      {"Name": "Strip", "Components": [)" + handler + "]}]}"))
                              ->Get<CarouselShopSection>();
    const auto pool = Find("ShopPool").Get<ObjectPool>();
    // The pool has to know the page prefab before Initialize is given the pool to fill the
    // carousel from.
    pool->AddPrefabToPool(engine::Prefab("Page"));
    carousel->Initialize({.Id = "daily"}, pool);
    return carousel;
  }

  // The pages whose dots are lit.
  static std::string LitDots() {
    std::string pages;
    for (const auto& dot : Find("Carousel/Dots").Children()) {
      // Each lit dot adds its index, counted from 0, so two lit at once would read "01" and fail a
      // comparison with a single page.
      if (dot->Find("On")->ActiveSelf()) pages += std::to_string(dot->SiblingIndex());
    }
    return pages;
  }

  int Refreshes = 0;
};

TEST_F(ShopTest, TwoTapsOnTheConfirmationBuyOnce) {
  EnterShop(500);
  SetPrice("special_pack_1", 80);
  // The first purchase of special_pack_1 is swapped for shop_lootbox_scripted1, so both need the
  // price for the sum to hold: 500 - 80 = 420, where a double purchase would leave 340.
  SetPrice("shop_lootbox_scripted1", 80);
  Drive("tap special_pack_1/Buy\nwait 1");
  const auto button = Find("ConfirmationDialog/GreenButton").Get<engine::Button>();
  // Raising the event twice in the same frame leaves the dialog no time to close or disable its
  // button, so the purchase itself has to ignore the second press.
  button->OnClick.Raise();
  button->OnClick.Raise();
  CloseReveal();
  EXPECT_EQ(Balance("hard"), 420);
  EXPECT_EQ(Counter("special_pack_1_purchased_amount"), 1);
}

TEST_F(ShopTest, APurchaseThatCannotBePaidFailsAndGivesNothing) {
  EnterShop(0);
  for (const char* id : {"time_warp_1", "special_pack_1"}) {
    std::string failure;
    Card(id).UnsuccessfulPurchase = {
        &Listener, [&](const ShopItemModel&, const std::string& error) { failure = error; }};
    Card(id).DoPurchase();
    // An empty panel name shows that the refused purchase left neither a confirmation nor a reveal
    // open.
    Drive("wait 1\nexpect /panel == \"\"");
    EXPECT_EQ(failure, "not_enough") << id;
  }
  EXPECT_EQ(Counter("special_pack_1_purchased_amount"), 0);

  // The top bar follows the balance again.
  PlayerManager::Instance->ChangeCurrency("hard", 7);
  Game.RunSeconds(1);
  EXPECT_EQ(Text("HardBalance/Label"), "7");
}

// A price that the balance cannot pay is grey, and turns green as soon as the balance covers it; the
// button still answers, with the reason.
TEST_F(ShopTest, APriceOutOfReachIsGreyAndStillSaysWhy) {
  // The balance starts equal to the price, so a single gem crosses the limit: 79 is too little and
  // 80 is just enough.
  EnterShop(80);
  SetPrice("special_pack_1", 80);
  const auto sprite = [] { return Find("special_pack_1/Buy").Get<engine::Image>()->Sprite.Name(); };
  PlayerManager::Instance->ChangeCurrency("hard", -1);
  EXPECT_EQ(sprite(), "ui_button_grey");
  Drive("tap special_pack_1/Buy\nwait 0.5\nexpect /panel == \"\"");
  // The sprite is read without running a frame, so the colour has to change with the balance and
  // not on a later update.
  PlayerManager::Instance->ChangeCurrency("hard", 1);
  EXPECT_EQ(sprite(), "ui_button_green");
}

TEST_F(ShopTest, AConfirmationThatTheBalanceNoLongerCoversGoesAndSaysWhy) {
  EnterShop(100);
  SetPrice("special_pack_1", 80);
  Drive("tap special_pack_1/Buy\nwait until /panel == \"ConfirmationDialog\" within 1");
  // The dialog opened while 100 gems covered the price of 80. Taking 50 away leaves it open on a
  // purchase that can no longer be paid, so the price has to be checked again on the tap.
  PlayerManager::Instance->ChangeCurrency("hard", -50);
  Drive("tap Buttons/GreenButton\nwait 1\nexpect /panel == \"\"");
  const auto labels = engine::Scenes::FindAll<engine::Label>();
  EXPECT_TRUE(std::ranges::any_of(labels, [](const engine::Ref<engine::Label>& label) {
    // The message is looked for among all labels, wherever it appears. Inactive ones are ruled out
    // because they can hold text that nobody sees.
    return label->Object().ActiveInHierarchy() && label->Text() == "Not enough gems!";
  }));
  EXPECT_EQ(Balance("hard"), 50);
}

TEST_F(ShopTest, ThePocklePackScriptsItsFirstFifthAndSixthPurchases) {
  EnterShop(100000);
  std::vector<std::string> bought;
  Card("special_pack_1").SuccessfulPurchase = {
      &Listener,
      [&](const ShopItemModel& item, const TransactionResultModel&) { bought.push_back(item.ItemName); }};
  // The seven purchases follow one another without a frame or a closed reveal between them, so the
  // count that picks the scripted boxes has to rise within each call.
  for (int count = 0; count < 7; ++count) Card("special_pack_1").DoPurchase();
  // The callback reports the item really bought: purchases 1, 5 and 6 carry a scripted box, while
  // 2, 3, 4 and 7 carry the pack's own item.
  EXPECT_THAT(bought,
              ElementsAre("shop_lootbox_scripted1", "special_pack_1", "special_pack_1", "special_pack_1",
                          "shop_lootbox_scripted2", "shop_lootbox_scripted3", "special_pack_1"));
}

TEST_F(ShopTest, TheDecorationBoxSellsOutAndThenPaysOnlyGems) {
  EnterShop(100000);
  for (int count = 0; count < 12; ++count) {
    // ASSERT ends the test at the first missing button, so the box may not sell out before its
    // twelfth purchase.
    ASSERT_TRUE(Shown("Sections/decoration_pack_1/Buy"));
    Card("decoration_pack_1").DoPurchase();
    CloseReveal();
  }
  EXPECT_FALSE(Shown("Sections/decoration_pack_1/Buy"));
  EXPECT_TRUE(Shown("Sections/decoration_pack_1/SoldOut"));

  // The button is gone by now, so the card is called directly. The count below stays at 12, which
  // shows that the thirteenth purchase added no decoration.
  Card("decoration_pack_1").DoPurchase();
  CloseReveal();
  EXPECT_EQ(PlayerManager::Instance->GetPlayerItemsByClass("Decoration").size(), 12u);
}

TEST_F(ShopTest, RealMoneyIsRecordedAfterTheGrantAndNeverAfterACancel) {
  EnterShop();
  std::vector<std::string> steps;
  const auto note = [&](std::string step) {
    // The counter is read when the event fires, not when the listener is made. The step is
    // captured by value because the parameter is gone once note returns.
    return [&steps, step] { steps.push_back(step + std::to_string(Counter("Purchased_starter_pack"))); };
  };
  ShopEvents::OnStartPurchase.Add(&Listener, note("start "));
  ShopManager::OnPurchaseFail.Add(&Listener, note("fail "));
  ShopManager::OnPurchaseSuccess.Add(&Listener, note("success "));
  ShopEvents::OnPurchaseCompleted.Add(&Listener, note("completed "));
  EXPECT_EQ(Text("Sections/starter_pack/Buy/Label"), "$2.99");

  Drive(
      "tap starter_pack/Buy\nwait 0.3\ntap StoreCancel\nwait 0.5\ntap starter_pack/Buy\nwait 0.3\ntap "
      "StoreBuy");
  CloseReveal();
  // "success 0" followed by "completed 1" shows that the counter rises between those two events.
  // The cancelled attempt ends at "fail 0" and leaves nothing behind for the second.
  EXPECT_THAT(steps, ElementsAre("start 0", "fail 0", "start 0", "success 0", "completed 1"));
  // The amount is kept in cents: one payment of $2.99 makes 299, although the purchase was started
  // twice.
  EXPECT_EQ(Counter("RealMoneySpent"), 299);
  EXPECT_TRUE(PlayerManager::Instance->GetFlag("IsSpender"));
  EXPECT_FALSE(Shown("Sections/starter_pack"));
}

TEST_F(ShopTest, ASecondStorePurchaseWaitsItsTurnAndTakesNoAnswerOfTheFirst) {
  EnterShop();
  std::vector<std::string> answers;
  const auto buy = [&](const std::string& id) {
    ShopManager::Instance->PurchaseShopItem(
        ShopManager::Instance->GetShopItemModel(id).value(), id,
        {&Listener, [&answers, id](const TransactionResultModel&) { answers.push_back(id + " paid"); }},
        {&Listener, [&answers, id](const std::string& error) { answers.push_back(id + ": " + error); }});
  };
  // Both purchases are asked for in the same frame, so the first is still open when the second
  // arrives.
  buy("starter_pack");
  buy("no_ads");
  Drive("wait 0.3\ntap StoreBuy\nwait 1");
  // The second purchase is refused, not queued: its error comes before the first is paid, and the
  // one tap on StoreBuy then pays for starter_pack alone.
  EXPECT_THAT(answers, ElementsAre("no_ads: Another purchase is under way", "starter_pack paid"));
  EXPECT_EQ(Counter("Purchased_starter_pack"), 1);
  EXPECT_EQ(Counter("Purchased_no_ads"), 0);
}

TEST_F(ShopTest, TheGiftComesBackAtMidnight) {
  EnterShop();
  bool ready = true;
  GlimmetShopDialog::OnFreeItemReady.Add(&Listener, [&] { ready = true; });
  GlimmetShopDialog::OnFreeItemNotReady.Add(&Listener, [&] { ready = false; });
  // From 08:00 it is 16 hours to midnight. The jump stops 40 seconds short, so the claim still
  // falls on the old day and the 40 seconds run below carry the game past midnight.
  PlayerManager::Instance->AddTimeTravel(16 * 3600 - 40);
  Drive("tap free_gift/Buy\nwait 1");
  EXPECT_FALSE(ready);
  EXPECT_FALSE(Shown("Sections/free_gift/Buy"));
  EXPECT_TRUE(Shown("Sections/free_gift/Timer"));

  Game.RunSeconds(40);
  EXPECT_TRUE(ready);
  EXPECT_TRUE(Shown("Sections/free_gift/Buy"));
}

TEST_F(ShopTest, AGiftClaimedUnderAClockSinceSetBackComesBackTheNextDayButNotTwice) {
  constexpr int64_t Day = 86400;
  // Claimed on a start ten years ahead, or one day ahead; then a day goes by.
  for (const auto& [ahead, backTheNextDay] : {std::pair{3650 * Day, true}, std::pair{Day, false}}) {
    SCOPED_TRACE(ahead);
    EnterShop();
    // Writing the timer of the last purchase stands in for a claim made under the wrong clock. The
    // restart then makes the game start with that stamp already stored.
    PlayerManager::Instance->SetTimer("ShopItemFreeDaily_LastTimePurchased_free_gift",
                                      TimeHelper::GetTimeInServer() + ahead);
    Restart();
    EnterShop();
    EXPECT_FALSE(Shown("Sections/free_gift/Buy"));
    PlayerManager::Instance->AddTimeTravel(Day);
    Restart();
    EnterShop();
    EXPECT_EQ(Shown("Sections/free_gift/Buy"), backTheNextDay);
  }
}

TEST_F(ShopTest, ATimeWarpPaysWhatItsConfirmationShowsAndItsTimerOutlastsARestart) {
  // This catalogue has no free daily card.
  ExpectWarning("Unable to check if the free item status");
  SetShop(R"({"Id": "time_warp_1", "ItemName": "time_warp_1", "SectionId": "daily", "PrefabName": "ShopCard",
              "Data": {"Tags": ["IsTimeWarp"], "TimerType": "OnAction", "Duration": 600}})");
  Enter();
  GlimmetItemTransaction(ItemsManager::Instance->GetItem("pockle_1"), 1).ApplyTransaction("test", false);
  ComeBackAfter(0);
  PlayerManager::Instance->ChangeCurrency("hard", 1000);
  Drive("wait 15\ntap ShopTab\nwait 0.5\ntap time_warp_1/Buy\nwait 1");
  // An OnAction timer starts with the purchase, so before it the card shows none.
  EXPECT_FALSE(Shown("Sections/time_warp_1/Timer"));
  const std::string promised =
      Find("ConfirmationDialog").GetInChildren<ShopTimeWarpConfirmationDialogGridItem>()->AmountText->Text();
  const double before = ResourceManager::Instance->GetResourceAmount("points");
  Drive("tap GreenButton");
  const double paid = ResourceManager::Instance->GetResourceAmount("points") - before;
  EXPECT_GT(paid, 1000);
  // Comparing the first three characters of the formatted number leaves room for a small
  // difference between the amount promised and the amount paid.
  EXPECT_THAT(promised, testing::HasSubstr(FormatHelper::Instance->FormatNumber(paid).substr(0, 3)));
  CloseReveal();

  ComeBackAfter(30);
  Drive("tap ShopTab\nwait 0.5");
  // The timer of 600 seconds went on while the game was closed: 30 seconds away leave 570, and the
  // seconds spent driving the screen take a few more. The check accepts 550 to 580.
  EXPECT_NEAR(Card("time_warp_1").TimerLabel->TimeLeft(), 565, 15);
}

TEST_F(ShopTest, ThePlainDialogBuildsTheShopOfARunningEventOnce) {
  // The date lies after the fixture's clock, which stands in January 2027, so the event's
  // prerequisite is not met and the test switches to the event by hand.
  SetConfig("events", R"({"Events": [{"Name": "comet", "Configurations": {"shop": "shop_comet"},
    "Prerequisites": [{"$type": "TimePrereq", "Comparison": "gt", "Date": "2028-01-01"}]}]})");
  SetConfig("shop_comet", R"({"ShopSections": [{"Id": "daily", "PrefabName": "PlainSection"}],
    "ShopItems": [{"Id": "time_warp_2", "ItemName": "time_warp_2", "SectionId": "daily", "PrefabName": "ShopCard"}]})");
  Enter();
  GameModeManager::ChangeToLimitedTimeEvent("");
  const auto pool = Find("ShopPool").Get<ObjectPool>();
  pool->AddPrefabToPool(MakePrefab("PlainSection", R"({
    "Components": [{"$type": "MultipleShopSection", "SectionLayout": ".", "OffersLayout": "Cards"}, {"$type": "VerticalLayoutGroup"}],
    "Children": [{"Name": "Cards", "Components": [{"$type": "HorizontalLayoutGroup"}]}]})"));
  // The dialog starts inactive so that its pool can be set before it is first enabled.
  const auto dialog = engine::Instantiate(MakePrefab("PlainShop", R"({"Active": false,
    "Components": [{"$type": "ShopDialog", "Layout": "."}, {"$type": "VerticalLayoutGroup"}]})"));
  dialog->Get<ShopDialog>()->Pool = pool;
  // Showing the dialog a second time must not build the section again, hence the single child
  // expected below.
  for (const bool active : {true, false, true}) dialog->SetActive(active);
  EXPECT_EQ(dialog->ChildCount(), 1);
  EXPECT_TRUE(Shown("PlainShop/Cards/time_warp_2"));

  GameModeManager::ChangeToMainGame("");
  // The event's catalogue has no free_gift, so finding it proves that the main shop is back in
  // use.
  EXPECT_TRUE(ShopManager::Instance->GetShopItemModel("free_gift"));
}

TEST_F(ShopTest, APeriodRefreshesAtFirstSightAndWhenItIsOver) {
  // This catalogue has no free daily card.
  ExpectWarning("Unable to check if the free item status");
  // The duration is given as text here and still counts as ten seconds. Running 11 seconds passes
  // the end of one period but not of a second one.
  EnterWithTimer(R"({"TimerType": "OnTriggered", "Duration": "10"})");
  EXPECT_EQ(Refreshes, 1);
  Game.RunSeconds(11);
  EXPECT_EQ(Refreshes, 2);
}

TEST_F(ShopTest, APeriodOfNoLengthStartsNoCountdown) {
  // This catalogue has no free daily card.
  ExpectWarning("Unable to check if the free item status");
  // "soon" is not a number, so the period has no length. The first refresh still comes, and the
  // three seconds show that an empty period does not refresh again and again.
  EnterWithTimer(R"({"TimerType": "OnTriggered", "Duration": "soon"})");
  Game.RunSeconds(3);
  EXPECT_EQ(Refreshes, 1);
  EXPECT_FALSE(Shown("SectionTimer"));
}

TEST_F(ShopTest, DayTimesCountDownToTheNextOneRoundMidnight) {
  // This catalogue has no free daily card.
  ExpectWarning("Unable to check if the free item status");
  // They are times of the server's day, wherever the device is: here it is still the evening before.
  ::setenv("TZ", "XYZ+11", 1);
  ::tzset();
  // A shared_ptr made from null with a deleter still calls that deleter, so the time zone is put
  // back when the test ends, even if it leaves early.
  const std::shared_ptr<void> restore(nullptr, [](void*) {
    ::unsetenv("TZ");
    ::tzset();
  });
  // The times are out of order on purpose. At 08:00 the next one is 21:00, 13 hours away. After a
  // jump of 14 hours it is 22:00, and the next is 07:00 on the following day, 9 hours away.
  EnterWithTimer(R"({"TimerType": "OnDayTime", "Times": ["21:00", "07:00"]})");
  EXPECT_NEAR(SectionTimeLeft(), 13 * 3600, 10);
  PlayerManager::Instance->AddTimeTravel(14 * 3600);
  Game.RunSeconds(3);
  EXPECT_EQ(Refreshes, 1);
  EXPECT_NEAR(SectionTimeLeft(), 9 * 3600, 15);
}

TEST_F(ShopTest, ACarouselTurnsItsPagesAndPausesAfterAnArrow) {
  // This catalogue has no free daily card.
  ExpectWarning("Unable to check if the free item status");
  ExpectWarning("Unable to scroll to area");
  ExpectWarning("Empty position animation curve keys");
  // This handler has neither a curve nor areas to scroll to, hence the two warnings. The dots have
  // to keep turning without it.
  const auto carousel = MakeCarousel(R"({"$type": "ScrollableAreaHandler"})");
  std::string pages;
  const auto look = [&](double after) {
    Game.RunSeconds(after);
    pages += LitDots();
  };
  for (const double after : {1, 2, 2, 2}) look(after);
  carousel->ScrollPrevious();
  for (const double after : {4, 2}) look(after);
  // The looks at 1, 3, 5 and 7 seconds give 0, 1, 2 and 0 again. The arrow goes back from 0 round
  // to 2, which still stands after 4 seconds, inside the pause of 5, and has turned to 0 after 6.
  EXPECT_EQ(pages, "012020");
}

TEST_F(ShopTest, ADotShowsItsPageAndTheDotsFollowTheStrip) {
  // This catalogue has no free daily card.
  ExpectWarning("Unable to check if the free item status");
  // The strip is page 0 of its own handler, so that card N is page N + 1.
  const auto carousel = MakeCarousel(R"({"$type": "ScrollableAreaHandler", "StartingIndexPosition": 1,
    "PositionCurve": [[0, 0], [1, 1]], "AnimationSpeed": 1},
    {"$type": "ScrollableArea"}, {"$type": "LayoutElement", "PreferredWidth": 0})");
  const auto shown = [] {
    // The strip moves left as pages advance, and a page is 100 wide, so a position of -200 reads
    // as page 2. Whole-number division drops the rest, so a strip at -199 still reads as page 1.
    return std::to_string(static_cast<int>(-Find("Carousel/Strip").Position().X) / 100);
  };
  Game.RunSeconds(0.5);
  EXPECT_EQ(shown() + LitDots(), "00");

  // The third dot shows the third page, and the carousel stays there for the pause after a tap.
  Find("Carousel/Dots/Dot3").Get<ShopDotButton>()->DoScroll();
  // 4.5 seconds lie inside the pause of 5 seconds. The next second passes its end, and the turn
  // from the last page leads back to the first.
  Game.RunSeconds(4.5);
  EXPECT_EQ(shown() + LitDots(), "22");
  Game.RunSeconds(1);
  EXPECT_EQ(shown() + LitDots(), "00");

  // A turn asked for while the strip slides is dropped; the dots show where the strip stops.
  carousel->ScrollNext();
  carousel->ScrollNext();
  Game.RunSeconds(1);
  EXPECT_EQ(shown() + LitDots(), "11");
}

TEST_F(ShopTest, TheBoxCarouselStandsStillUnderAFingerAndATapBuysWhatItLandedOn) {
  EnterShop(45);
  Drive("drag 270 700 270 330\nwait 1");
  const engine::SceneObject& strip = Find("ShopSectionCarousel/Strip");
  const auto place = [&] { return strip.Position().X; };
  const auto press = [&](const std::string& button, double seconds) {
    // The button is looked up at the moment of the press, so in mid turn the finger lands where
    // the button is then. The touch lifts at the same point, and two more frames let the game
    // handle the tap.
    const engine::Vec2 point = drive::Finger::Find(button).value().Point;
    engine::InputFeed::TouchDown(0, point);
    Game.RunSeconds(seconds);
    engine::InputFeed::TouchUp(0, point);
    Game.RunFrames(2);
  };
  // The tap has asked to buy that box, and not some other.
  const auto expectCommonBoxConfirmed = [&] {
    Drive("wait until /panel == \"ConfirmationDialog\" within 1");
    std::string texts;
    for (const auto& label : Find("ConfirmationDialog").GetAllInChildren<engine::Label>())
      texts += label->Text();
    EXPECT_THAT(texts, testing::HasSubstr("Common Box"));
    // The confirmation has to be gone before the next press, or it would lie above the box.
    Drive("key back\nwait until /panel == \"\" within 2");
  };

  // A finger held past a turn's time keeps the first box in place, and for a while once it lifts.
  const float first = place();
  press("lootbox_common/Buy", 10);
  EXPECT_EQ(place(), first);
  expectCommonBoxConfirmed();
  Game.RunSeconds(4);
  EXPECT_EQ(place(), first);

  // A finger that lands in mid turn stops the strip, buys the box it landed on, and the strip settles on it.
  ASSERT_TRUE(Game.RunUntil([&] { return place() != first; }, 10));
  // Three frames take the strip a little further from its resting place while the first box is
  // still there to be pressed.
  Game.RunFrames(3);
  press("lootbox_common/Buy", 1);
  expectCommonBoxConfirmed();
  Game.RunSeconds(1);
  EXPECT_EQ(place(), first);
  EXPECT_TRUE(Shown("ShopSectionCarousel/Dot1/Active"));
}

}  // namespace
}  // namespace moonmill
