/*
 * Runs the game's panel layer over a screen-filling button and follows which panels are visible,
 * which one is on top and which callbacks come in what order. Requests go in through PanelsEvents
 * or through simulated touches and keys, and Settle then lets the animations finish. Cases that
 * run a few frames instead of settling act in the middle of an animation on purpose. Heard
 * collects the callbacks, so its order is part of the expected result.
 */
#include "core/CoreTest.h"
#include "core/panels/PanelsManager.h"
#include "engine/input/InputFeed.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace moonmill {
namespace {

using enum PanelBehavior;

// The game's own panel layer and dialog frame, over a screen that is one big button.
class PanelsTest : public CoreTest {
 protected:
  PanelsTest() {
    // All three panels share the dialog frame, and their prefabs must be in place before the layer
    // is asked for them.
    for (const char* name : {"A", "B", "C"}) AddPrefab(name, R"({"Prefab": "ui/Dialog"})");
    const auto root = Spawn(R"({"Children": [
        {"Name": "Screen", "Components": [{"$type": "Canvas"}], "Children": [
          {"Name": "Floor", "Anchor": "fill", "Components": [{"$type": "Image"}, {"$type": "Button"}]}]},
        {"Name": "PanelPool", "Components": [{"$type": "ObjectPool"}]},
        {"Prefab": "scene/PanelLayer", "Set": {"Canvas.SortingOrder": 1,
          "PanelsManager.Panels": [{"PanelName": "A"}, {"PanelName": "B"}, {"PanelName": "C"}]}}]})");
    Manager = root->GetInChildren<PanelsManager>();
    // No panel has been shown yet, so the button found here is the floor's. A floor entry in Heard
    // therefore means that a tap got through to the screen.
    root->GetInChildren<engine::Button>()->OnClick.Add(&Listener, [this] { Heard.push_back("floor"); });
    PanelsEvents::OnPanelStackIsEmpty.Add(&Listener, [this] { Heard.push_back("empty"); });
    RunFrames(2);
  }

  PanelAction Note(const std::string& text) {
    return {&Listener, [this, text] { Heard.push_back(text); }};
  }
  // Longer than the show and hide animations, which 0.2 seconds are not.
  void Settle() { RunSeconds(1.5); }
  void Show(const std::string& name, PanelBehavior behavior = KeepInStack) {
    PanelsEvents::ShowPanel(name, behavior);
    Settle();
  }
  void PressBack() {
    engine::InputFeed::KeyDown(engine::Key::Back);
    engine::InputFeed::KeyUp(engine::Key::Back);
    Settle();
  }
  // Both events go in before the next frame, so even a tap that begins and ends between two frames
  // must count.
  void Tap(engine::Vec2 point) {
    engine::InputFeed::TouchDown(0, point);
    engine::InputFeed::TouchUp(0, point);
    Settle();
  }
  void TapClose(const std::string& name) { Tap(Child(name)->FindBelow("Close")->WorldPosition().XY()); }

  engine::Ref<engine::SceneObject> Child(const std::string& name) const {
    return Manager->Object().Find(name);
  }
  std::string Top() const {
    return Manager->GetActivePanel() ? Manager->GetActivePanel()->Config.PanelName : "";
  }
  // Back to front.
  std::vector<std::string> Visible() const {
    std::vector<std::string> names;
    for (const auto& child : Manager->Object().Children()) {
      // Panels that were hidden stay as inactive children, so they are left out here.
      if (child->ActiveSelf()) names.push_back(child->Name);
    }
    return names;
  }

  engine::Ref<PanelsManager> Manager;
};

TEST_F(PanelsTest, ADialogDimsAndBlocksTheScreenUntilItsCloseButtonIsTapped) {
  // With the game's time stopped, the panels must still animate.
  engine::Time::SetScale(0);
  PanelsEvents::ShowPanel("A", KeepInStack, Note("before"), Note("after"));
  RunSeconds(0.2);
  // The scale overshoots 1 on the way in, and the panel doesn't count as active until the
  // animation is over.
  EXPECT_GT(Child("A")->Scale().X, 1);
  EXPECT_EQ(Top(), "");
  Settle();
  EXPECT_EQ(Top(), "A");
  EXPECT_FLOAT_EQ(Child("OVERLAY")->Get<engine::Image>()->Alpha(), Manager->OverlayAlpha);

  // A is already on top, so this request is dropped and its note isn't heard. The first tap in the
  // corner stops at the overlay, and the second, after closing, reaches the floor.
  PanelsEvents::ShowPanel("A", KeepInStack, Note("again"));
  Tap({5, 5});
  TapClose("A");
  EXPECT_THAT(Visible(), IsEmpty());
  Tap({5, 5});
  EXPECT_THAT(Heard, ElementsAre("before", "after", "empty", "floor"));
}

TEST_F(PanelsTest, TheBehaviourDecidesWhatBecomesOfThePanelsBelow) {
  struct Case {
    PanelBehavior Behavior;
    std::vector<std::string> Visible;
    std::string TopAfterBack;
  };
  // C is opened over B, which lies over A. KeepInStack hides B, while KeepActive and Queue leave
  // it visible under the overlay. RemoveFromStack drops B, so going back leads to A, and
  // ClearStack leaves nothing to go back to.
  for (const Case& item : std::vector<Case>{{KeepInStack, {"OVERLAY", "C"}, "B"},
                                            {KeepActive, {"B", "OVERLAY", "C"}, "B"},
                                            {Queue, {"B", "OVERLAY", "C"}, "B"},
                                            {RemoveFromStack, {"OVERLAY", "C"}, "A"},
                                            {ClearStack, {"OVERLAY", "C"}, ""}}) {
    SCOPED_TRACE(engine::EnumName(item.Behavior));
    Show("A", ClearStack);
    Show("B");
    Show("C", item.Behavior);
    EXPECT_EQ(Visible(), item.Visible);
    PressBack();
    EXPECT_EQ(Top(), item.TopAfterBack);
    if (!Top().empty()) EXPECT_THAT(Visible(), ElementsAre("OVERLAY", Top()));
    // A request for the panel already on top would be dropped, so A is closed before the next
    // round asks for it.
    if (Top() == "A") PressBack();
  }
  EXPECT_THAT(Visible(), IsEmpty());
}

TEST_F(PanelsTest, QueuedPanelsTakeTurnsEvenAfterOneThatCannotBeMade) {
  ExpectError("(Missing) couldn't be instantiated");
  // No prefab has this name. Its failure must not block the queue behind it.
  PanelsEvents::ShowPanel("Missing", Queue);
  for (const char* name : {"A", "B", "C"}) PanelsEvents::ShowPanel(name, Queue, {}, Note(name));
  Settle();
  for (const char* name : {"A", "B", "C"}) {
    EXPECT_THAT(Visible(), ElementsAre("OVERLAY", name));
    TapClose(name);
  }
  // The stack counts as empty once, after the last panel, and not between the turns.
  EXPECT_THAT(Heard, ElementsAre("A", "B", "C", "empty"));
}

TEST_F(PanelsTest, TheBackKeyRespectsThePanelAndOtherwiseAsksToExit) {
  PanelsManager::OnAttemptToExit.Add(&Listener, [this] { Heard.push_back("exit"); });
  PressBack();
  AddPrefab("Stubborn", R"({"Prefab": "ui/Dialog"})");
  PanelsEvents::ShowNewPanel(
      {.PanelName = "Stubborn", .UseOverlay = false, .AcceptHardwareBack = false, .Position = {}});
  // The last argument picks another panel layer, so A must not appear in this one.
  PanelsEvents::ShowPanel("A", KeepInStack, {}, {}, 1);
  Settle();
  PressBack();
  // The second press neither closes the panel nor asks to exit, so exit is heard once. There is no
  // OVERLAY because the panel was shown without one.
  EXPECT_THAT(Visible(), ElementsAre("Stubborn"));
  EXPECT_THAT(Heard, ElementsAre("exit"));
}

TEST_F(PanelsTest, APanelAskedForDuringItsOwnHideComesBack) {
  Show("A");
  PanelsEvents::Back();
  // Two frames leave A in the middle of hiding. The new request waits for the hide to end, which
  // is why empty comes before the note.
  RunFrames(2);
  PanelsEvents::ShowPanel("A", KeepInStack, Note("before"));
  Settle();
  EXPECT_THAT(Heard, ElementsAre("empty", "before"));
  EXPECT_THAT(Visible(), ElementsAre("OVERLAY", "A"));
  EXPECT_EQ(Top(), "A");

  // Over another panel, it also waits for the back to have shown that one again.
  Show("B");
  // Clears the earlier notes, so the order below starts with the hiding of B.
  Heard.clear();
  const auto note = [this](const std::string& what) {
    return
        [this, what](const PanelModel& panel, int) { Heard.push_back(what + " " + panel.Config.PanelName); };
  };
  PanelsEvents::OnPanelShown.Add(&Listener, note("shown"));
  PanelsEvents::OnPanelStartHiding.Add(&Listener, note("hiding"));
  PanelsEvents::Back();
  RunFrames(2);
  PanelsEvents::ShowPanel("B");
  Settle();
  EXPECT_THAT(Heard, ElementsAre("hiding B", "shown A", "hiding A", "shown B"));
  EXPECT_THAT(Visible(), ElementsAre("OVERLAY", "B"));
}

TEST_F(PanelsTest, APanelShownDuringAnothersHideKeepsItsDimming) {
  Show("A");
  PanelsEvents::Back();
  RunFrames(2);
  // The end of A's hide must not take away the overlay that B now needs.
  Show("B");
  EXPECT_THAT(Visible(), ElementsAre("OVERLAY", "B"));
}

TEST_F(PanelsTest, DoubleTapsMakeOnePanelAndCloseOne) {
  Show("A");
  PanelsEvents::ShowPanel("B");
  PanelsEvents::ShowPanel("B");
  RunFrames(3);
  // After three frames A is still on its way out, so B exists but hasn't begun to grow.
  EXPECT_EQ(Child("B")->Scale().X, 0);
  Settle();
  // The children are the overlay, A and one B, so the second request made no copy. Likewise the
  // second Back below must not close A as well.
  EXPECT_EQ(Manager->Object().ChildCount(), 3);
  PanelsEvents::Back();
  PanelsEvents::Back();
  Settle();
  EXPECT_THAT(Visible(), ElementsAre("OVERLAY", "A"));
}

TEST_F(PanelsTest, ALayerHiddenInMidAnimationStillWorksAfterwards) {
  Show("A");
  Show("B");
  PanelsEvents::Back();
  // Hides the layer while B is still closing. C is asked for in the meantime and must not turn up
  // later, and B has to be gone when the layer returns.
  PanelsEvents::HidePanelSystemManager(0);
  Show("C");
  PanelsEvents::ShowPanelSystemManager(0);
  EXPECT_EQ(Top(), "A");
  PressBack();
  EXPECT_EQ(Top(), "");
}

TEST_F(PanelsTest, ALimitShrinksOnlyWhatIsTooLarge) {
  AddPrefab(
      "Wide",
      R"({"Size": [800, 300], "Components": [{"$type": "PanelAnimatorGameObject", "MaxWidth": 600, "MaxHeight": 600}]})");
  PanelsEvents::ShowNewPanel({.PanelName = "Wide", .Position = {}});
  Settle();
  // The width is cut from 800 to 600, while the height of 300 is under its limit and isn't
  // stretched to it.
  EXPECT_EQ(Child("Wide")->LocalRect().Size(), (engine::Vec2{600, 300}));
}

}  // namespace
}  // namespace moonmill
