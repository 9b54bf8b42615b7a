/*
 * These tests exercise on-screen widgets: timers, notification dots, bubbles, floating texts,
 * bars, buttons, images, a scrolling strip and opening logos. Most build a small object from JSON,
 * start the widget, advance time by fixed amounts and read what it shows. Many of the checks
 * concern overlap, where a new start, a hide or a forced end meets an action still under way.
 * Waiting times are chosen to fall clearly before or after the moment of change.
 */
#include "app/Game.h"
#include "core/format/FormatHelper.h"
#include "core/panels/PanelsEvents.h"
#include "core/widgets/CompanyLogoManager.h"
#include "core/widgets/FloatingText.h"
#include "core/widgets/InGameNotificationManager.h"
#include "core/widgets/InfoBubbleManager.h"
#include "core/widgets/ProgressBar.h"
#include "core/widgets/ScrollableAreaHandler.h"
#include "core/widgets/SpriteExtensions.h"
#include "core/widgets/TimerLabel.h"
#include "engine/input/InputFeed.h"
#include "support/EngineTest.h"

namespace moonmill {
namespace {

class WidgetsTest : public support::EngineTest {
 protected:
  WidgetsTest() {
    // The types must be registered before a test spawns JSON that names them by "$type".
    RegisterTypes();
    Make<FormatHelper>();
  }

  engine::Ref<TimerLabel> MakeTimer() {
    // A "." as a reference means the object itself, so the label and the timer share one object.
    return Spawn(R"({"Components": [{"$type": "Label"},
        {"$type": "TimerLabel", "TimeLabel": ".", "TextIfNotRunning": "idle", "Prefix": "in "}]})")
        ->Get<TimerLabel>();
  }
};

TEST_F(WidgetsTest, ATimerShowsEachSecondAndZeroBeforeItEnds) {
  const auto timer = MakeTimer();
  RunSeconds(0.25);
  int ends = 0;
  // The last argument is the full length: 3 seconds left of 6 gives 0.5.
  timer->StartTimer(3, {&Listener, [&] { ++ends; }}, 6);
  EXPECT_EQ(timer->PercentageLeft, 0.5f);
  // The half second puts each reading in the middle of a second. With 2.5 seconds left the text is
  // 3s, with 0.5 left it is 1s, and at 3.5 seconds it is still 0s with no end called. The end
  // comes before 4.5 seconds.
  RunSeconds(0.5);
  for (const char* text : {"in 3s", "in 2s", "in 1s", "in 0s"}) {
    EXPECT_EQ(timer->TimeLabel->Text(), text);
    EXPECT_EQ(ends, 0);
    RunSeconds(1);
  }
  EXPECT_EQ(timer->TimeLabel->Text(), "idle");
  EXPECT_EQ(ends, 1);
}

TEST_F(WidgetsTest, ATimerRestartedFromItsOwnEndFiresAgainAndCatchesUpAfterHiding) {
  const auto timer = MakeTimer();
  int ends = 0;
  // A negative length ends inside the call itself, and its callback starts a new timer. The outer
  // call must not clear that one when it returns.
  timer->StartTimer(-1, {&Listener, [&] { timer->StartTimer(5, {&Listener, [&] { ++ends; }}); }});
  EXPECT_TRUE(timer->IsRunning());
  timer->Object().SetActive(false);
  // Six seconds outlast the 5 second timer, but a hidden timer does not call its end; showing it
  // again does so at once.
  RunSeconds(6);
  EXPECT_EQ(ends, 0);
  timer->Object().SetActive(true);
  EXPECT_EQ(ends, 1);
}

TEST_F(WidgetsTest, ADotStaysUntilEveryReasonIsCleared) {
  const auto manager = Make<InGameNotificationManager>();
  const auto dot =
      Spawn(R"({"Components": [{"$type": "InGameNotificationDot", "NotificationId": "shop", "Notif": "Dot"}],
      "Children": [{"Name": "Dot"}]})")
          ->Find("Dot");
  manager->ShowNotification("other");
  EXPECT_FALSE(dot->ActiveSelf());
  // Showing twice gives two reasons, so the first clear leaves the dot on. The third clear finds
  // none left and returns false.
  manager->ShowNotification("shop");
  manager->ShowNotification("shop");
  EXPECT_TRUE(manager->ClearNotification("shop"));
  EXPECT_TRUE(dot->ActiveSelf());
  EXPECT_TRUE(manager->ClearNotification("shop"));
  EXPECT_FALSE(dot->ActiveSelf());
  EXPECT_FALSE(manager->ClearNotification("shop"));
}

TEST_F(WidgetsTest, ABubbleShowsOnceForItsIdAndAForcedHideDoesNotCutTheNextShort) {
  const auto manager = Spawn(R"({"Components": [{"$type": "InfoBubbleManager", "Pool": "."},
      {"$type": "ObjectPool", "ObjectPoolAssets": [{"AssetReference": "ui/InfoBubble", "AmountToSpawn": 1}]}]})")
                           ->Get<InfoBubbleManager>();
  // The pool has to be ready first, since bubbles are taken from it.
  ASSERT_TRUE(RunUntil([&] { return manager->Pool->IsInited(); }));
  const auto parent = engine::SceneObject::Create("Parent");
  const auto show = [&] { return manager->TriggerInfoBubble("InfoBubble", "tip", parent, "Hello"); };
  const auto bubble = show();
  // While "tip" is showing, asking for the same id gives nothing.
  EXPECT_FALSE(show());
  RunSeconds(2);
  manager->ForceHideInfoBubble("tip", false);
  // The forced hide has already returned the bubble, so the same object is handed out again and
  // its time starts afresh.
  EXPECT_EQ(show().Pointer(), bubble.Pointer());
  RunSeconds(2);
  // This is 4 seconds after the first showing but only 2 after the second. A hide left over from
  // the first would have shrunk the bubble by now; its own comes before 3.5 seconds.
  EXPECT_EQ(bubble->Scale().X, 1);
  RunSeconds(1.5);
  EXPECT_FALSE(bubble->ActiveSelf());
  // One instance in the pool means that the bubble was not returned twice.
  EXPECT_EQ(manager->Pool->ObjectPoolAssets[0].Instances.size(), 1);
}

TEST_F(WidgetsTest, AFloatingTextRisesFadesAndGoesBackToItsPool) {
  const auto pool = Make<ObjectPool>();
  const auto object = Spawn(R"({"Name": "Gain", "Components": [{"$type": "Label"},
      {"$type": "FloatingText", "Text": ".", "AmountToMove": 2, "TimeToMove": 1, "EndColor": "#FFFFFF00"}]})");
  pool->AddObjectToPool(object);
  // The pool is stopped from loading by itself before a frame runs; the object added above serves
  // as its template.
  pool->InitializeOnStart = false;
  object->Get<FloatingText>()->InitializeFloatingText("+5", pool);
  RunSeconds(1.2);
  // After 1.2 seconds the 1 second move is over: the text has risen by its full 2, and the 00
  // ending EndColor has made it clear. It stays active a little longer before it is put away.
  EXPECT_EQ(object->Position().Y, 2);
  EXPECT_EQ(object->Get<engine::Label>()->Alpha(), 0);
  EXPECT_TRUE(object->ActiveSelf());
  RunSeconds(0.5);
  EXPECT_FALSE(object->ActiveSelf());
}

TEST_F(WidgetsTest, TheLatestValueOfABarWins) {
  const auto bar = Spawn(R"({"Prefab": "ui/Bar"})")->Get<ProgressBar>();
  bar->UpdateValues(1, 2, true);
  RunSeconds(1);
  EXPECT_EQ(bar->BarFill->Fill->LocalRect().Width(), 256);
  bar->UpdateValues(2, 2, true);
  // The later call must win. A second afterwards the bar is still at 0, so nothing of the move
  // towards 2 of 2 is left running.
  bar->UpdateValues(0, 0);
  RunSeconds(1);
  EXPECT_EQ(bar->BarFill->Value(), 0);
}

TEST_F(WidgetsTest, AButtonPushesItsLabelDownAndAsksForItsPanel) {
  const auto label =
      Spawn(
          R"({"Components": [{"$type": "Canvas"}], "Children": [{"Name": "Go", "Prefab": "ui/ButtonGreen", "Components": [
      {"$type": "ButtonLabelHighlight", "Target": "Label", "ButtonScript": ".", "Offset": 4},
      {"$type": "SmartButton", "Button": ".", "Value": "Shop"}]}]})")
          ->FindBelow("Label");
  std::string asked;
  PanelsEvents::OnShowPanel.Add(&Listener,
                                [&](const std::string& name, auto, auto, auto, int) { asked += name; });
  const float rest = label->Position().Y;
  engine::InputFeed::TouchDown(0, {270, 480});
  // Press and release arrive before the same frame. The label must still be seen 4 lower for one
  // frame and return on the next.
  engine::InputFeed::TouchUp(0, {270, 480});
  RunFrames();
  EXPECT_EQ(label->Position().Y, rest - 4);
  RunFrames();
  EXPECT_EQ(label->Position().Y, rest);
  EXPECT_EQ(asked, "Shop");
}

TEST_F(WidgetsTest, AMissingSpriteChangesNothing) {
  ExpectWarning("Null sprite on false condition instance");
  ExpectWarning("Null image instance");
  const auto image = Make<engine::Image>();
  const engine::Sprite card("ui_card"), pill("ui_pill");
  EXPECT_TRUE(ImageExtension::SetSprite(image, card, pill, false));
  // The condition picks the good card here, yet the call is refused because the other sprite is
  // missing, so the image keeps the pill set above.
  EXPECT_FALSE(ImageExtension::SetSprite(image, card, {}, true));
  EXPECT_FALSE(ImageExtension::SetSprite({}, card));
  EXPECT_EQ(image->Sprite, pill);
}

TEST_F(WidgetsTest, AStripScrollsToOnePageAtATimeAndSurvivesBeingHidden) {
  ExpectWarning("Fail trying to get ending position value");
  ExpectWarning("Invalid area index");
  const auto strip = Spawn(R"({"Components": [
      {"$type": "ScrollableAreaHandler", "PositionCurve": [[0, 0], [1, 1]], "AnimationSpeed": 1}]})");
  for (const float width : {300.0f, 400.0f, 500.0f}) {
    const auto page = engine::SceneObject::Create("Page", strip);
    page->Add<engine::LayoutElement>()->PreferredWidth = width;
    page->Add<ScrollableArea>();
  }
  RunFrames();
  const auto handler = strip->Get<ScrollableAreaHandler>();
  // The target comes first and the start second: going from page 1 to page 2 passes the 400 wide
  // page 1, to the left. Page 3 does not exist and gives no distance.
  EXPECT_EQ(handler->TryGetDistanceToArea(2, 1), -400);
  EXPECT_FALSE(handler->TryGetDistanceToArea(0, 3));

  std::vector<int> arrivals;
  handler->OnScrollComplete.Add(&Listener, [&](int page) { arrivals.push_back(page); });
  // Only the 2 takes effect. The strip is already at 0, there is no page 3 or -1, and the final 1
  // comes while the scroll to 2 is running. The strip stops at -(300 + 400) = -700.
  for (const int page : {0, 3, -1, 2, 1}) handler->ScrollToArea(page);
  RunSeconds(0.25);
  EXPECT_EQ(strip->Position().X, -700);
  handler->ScrollToArea(1);
  // Hiding and showing in the middle of a scroll must finish it; otherwise page 1 would be missing
  // from the arrivals and the scroll to 0 would be refused.
  strip->SetActive(false);
  strip->SetActive(true);
  handler->ScrollToArea(0);
  RunSeconds(0.25);
  EXPECT_EQ(arrivals, (std::vector{2, 1, 0}));
}

TEST_F(WidgetsTest, TheLogosFadeAndHoldTheLoadBack) {
  const auto logos =
      Spawn(R"({"Components": [{"$type": "CanvasGroup"}, {"$type": "CompanyLogoManager", "Logos": ".",
      "StayTime": 1, "FadeoutTime": 0.5, "DelayLoadingBar": 0.5, "MinDelayToLoadNextScene": 2}]})")
          ->Get<CompanyLogoManager>();
  logos->StartLoading();
  // The logos are already clear at 3.4 seconds, but the step reports only between 3.4 and 3.6. The
  // 2 second minimum delay therefore does not cover the whole wait by itself.
  RunSeconds(3.4);
  EXPECT_EQ(logos->Logos->Alpha(), 0);
  EXPECT_FALSE(logos->IsLoaded);
  RunSeconds(0.2);
  EXPECT_TRUE(logos->IsLoaded);
}

}  // namespace
}  // namespace moonmill
