/*
 * Feeds touches, keys and wheel turns to the input and checks what the interface and the colliders
 * in the world make of them. What is fed takes effect as frames run, so Tap and Drag do both. Each
 * test starts with a canvas; the buttons added to it note their clicks in one string, and
 * PressRecorder does likewise for a collider, so that comparing text checks both order and
 * silence.
 */
#include "engine/input/InputFeed.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Raycast.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Toggle.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

class PressRecorder : public Component, public ColliderPointerHandler {
 public:
  std::string Heard;

  void OnColliderPress() override { Heard += "press "; }
  void OnColliderRelease() override { Heard += "release "; }
  void OnColliderClick() override { Heard += "click "; }
  void OnColliderEnter() override { Heard += "enter "; }
  void OnColliderExit() override { Heard += "exit "; }
};

// The screen is 540 by 960, so a canvas unit is half a pixel.
class PointerTest : public support::EngineTest {
 protected:
  static constexpr Vec2 Middle{270, 480};

  // Named buttons report their clicks in `Clicks`.
  Ref<SceneObject> AddButton(const std::string& name, Ref<SceneObject> parent, Vec2 position = {}) {
    const auto button =
        Spawn(R"({"Size": [400, 200], "Components": [{"$type": "Image"}, {"$type": "Button"}]})", parent);
    button->Name = name;
    button->SetPosition(position);
    button->Get<Button>()->OnClick.Add(&Listener, [this, name] { Clicks += name; });
    return button;
  }

  void Tap(Vec2 point) {
    // Both ends are fed before any frame runs. The feed spreads them out, so the three frames are
    // one for the press, one for the release and one in which the touch is gone.
    InputFeed::TouchDown(0, point);
    InputFeed::TouchUp(0, point);
    RunFrames(3);
  }
  void Tap(Ref<SceneObject> object) { Tap(object->WorldRect().Centre()); }

  void Drag(Vec2 from, Vec2 to, bool lift = true) {
    InputFeed::TouchDown(0, from);
    for (int step = 0; step <= 10; ++step) {
      InputFeed::TouchMove(0, Lerp(from, to, static_cast<float>(step) / 10));
      RunFrames();
    }
    if (lift) InputFeed::TouchUp(0, to);
    RunFrames();
  }

  static std::string Reachable() {
    std::string names;
    for (const ReachableTarget& target : ReachableTargets()) names += target.Object->Name;
    return names;
  }

  Ref<SceneObject> Root = Spawn(R"({"Components": [{"$type": "Canvas"}]})");
  std::string Clicks;
};

TEST_F(PointerTest, ATapFedAtOnceStillHasEachPhaseInAFrameOfItsOwn) {
  InputFeed::TouchDown(0, {10, 10});
  InputFeed::TouchMove(0, {15, 10});
  InputFeed::TouchUp(0, {18, 10});
  RunFrames();
  EXPECT_TRUE(Input::PointerWentDown());
  EXPECT_EQ(Input::PointerPosition(), (Vec2{10, 10}));
  RunFrames();
  ASSERT_EQ(Input::TouchCount(), 1);
  EXPECT_EQ(Input::Touches()[0].Phase, TouchPhase::Ended);
  // The move and the release share this frame, so the delta covers both: 18 - 10 = 8.
  EXPECT_EQ(Input::Touches()[0].Delta, (Vec2{8, 0}));
  RunFrames();
  EXPECT_EQ(Input::TouchCount(), 0);

  for (const bool several : {true, false}) {
    Input::SetMultiTouch(several);
    for (const int id : {0, 1}) InputFeed::TouchDown(id, Middle);
    for (const int id : {0, 1}) InputFeed::TouchUp(id, Middle);
    RunFrames();
    EXPECT_EQ(Input::TouchCount(), several ? 2 : 1);
    RunFrames(2);
  }
}

TEST_F(PointerTest, AButtonClicksOnlyWhenReleasedOnItWhileUsable) {
  const auto button = AddButton("A", Root)->Get<Button>();
  Drag(Middle, {270, 900});
  InputFeed::TouchDown(0, Middle);
  RunFrames();
  EXPECT_TRUE(button->Pressed());
  Engine->SetFocused(false);
  RunFrames(2);
  EXPECT_FALSE(button->Pressed());
  button->Interactable = false;
  Tap(Middle);
  button->Interactable = true;
  const auto group = Root->Add<CanvasGroup>();
  group->Interactable = false;
  Tap(Middle);
  EXPECT_EQ(Clicks, "");

  group->Interactable = true;
  // The same tap now clicks, which shows that the four attempts before it failed for their own
  // reasons and not because the point misses the button.
  Tap(Middle);
  EXPECT_EQ(Clicks, "A");
}

TEST_F(PointerTest, HitsFollowTheDrawingOrder) {
  const auto lifted = AddButton("A", Root)->Add<Canvas>();
  const auto second = AddButton("B", Root);
  const auto other = Spawn(R"({"Components": [{"$type": "Canvas", "SortingOrder": 1}]})");
  AddButton("C", other);
  const auto hits = [] {
    std::string names;
    for (const auto& hit : RaycastUi(Middle)) names += hit->Name;
    return names;
  };
  EXPECT_EQ(hits(), "CBA");
  // Until now A's canvas takes its place within the root's, behind B, which was added later. With
  // an order of its own, 2, it passes even C at 1.
  lifted->OverrideSorting = true;
  lifted->SortingOrder = 2;
  EXPECT_EQ(hits(), "ACB");
  EXPECT_EQ(Reachable(), "A");
  other->Get<Canvas>()->SetEnabled(false);
  second->Add<CanvasGroup>()->BlocksRaycasts = false;
  EXPECT_EQ(hits(), "A");
}

TEST_F(PointerTest, AHalfCoveredButtonIsReachedAtAPointThatHitsIt) {
  AddButton("A", Root);
  AddButton("B", Root, {100, 0});
  // In pixels A spans x = 170 to 370 and B 220 to 420, so A's centre at 270 lies under B. The
  // point given for A must fall in the strip left of 220, or the second tap would hit B again.
  for (const ReachableTarget& target : ReachableTargets()) Tap(target.Point);
  EXPECT_EQ(Clicks, "BA");
}

TEST_F(PointerTest, AListScrollsFromItsButtonsCoastsAndSpringsBack) {
  const auto list = Spawn(R"({"Size": [600, 600],
      "Components": [{"$type": "Image"}, {"$type": "RectClip"}, {"$type": "ScrollView", "Content": "Rows"}],
      "Children": [{"Name": "Rows", "Anchor": "top", "Size": [600, 3000]}]})",
                          Root);
  const auto rows = list->Find("Rows");
  AddButton("A", rows, {0, 1200});
  // Its centre is 1500 - 700 = 800 below the top of the rows and the list shows only the first
  // 600, so B is clipped away and cannot be reached. A, at 300, is in the middle.
  AddButton("B", rows, {0, 700});
  EXPECT_EQ(Reachable(), "A");

  Drag(Middle, Middle + Vec2{0, 100});
  const float released = rows->Position().Y;
  EXPECT_GT(released, 150);
  RunSeconds(3);
  EXPECT_GT(rows->Position().Y, released + 200);
  EXPECT_EQ(Clicks, "");

  InputFeed::TouchMove(0, Middle);
  InputFeed::Wheel(-100);
  RunFrames();
  EXPECT_NEAR(rows->Position().Y, 2400, 0.1);
  Drag(Middle, Middle + Vec2{0, 100}, false);
  EXPECT_GT(rows->Position().Y, 2420);
  // The finger moves 200 units past the end at 3000 - 600 = 2400, but the rows follow by less than
  // half of that; once it lifts they spring back.
  EXPECT_LT(rows->Position().Y, 2500);
  InputFeed::TouchUp(0, Middle + Vec2{0, 100});
  RunSeconds(1);
  EXPECT_NEAR(rows->Position().Y, 2400, 0.1);

  list->Get<ScrollView>()->Movement = ScrollMovement::Clamped;
  rows->SetSize({600, 200});
  RunFrames();
  EXPECT_NEAR(rows->Position().Y, 0, 0.1) << "short content rests at its pivot's edge";
}

// A fast fling, or a slow machine, may bring a whole drag in one frame.
TEST_F(PointerTest, AListFollowsTheWholeDragHoweverItsEventsFallIntoFrames) {
  const auto list = Spawn(R"({"Size": [600, 600],
      "Components": [{"$type": "Image"}, {"$type": "RectClip"}, {"$type": "ScrollView", "Content": "Rows",
        "Inertia": false}],
      "Children": [{"Name": "Rows", "Anchor": "top", "Size": [600, 3000]}]})",
                          Root);
  const auto rows = list->Find("Rows");
  for (const int frames : {1, 2, 10}) {
    rows->SetPosition({});
    InputFeed::TouchDown(0, Middle);
    RunFrames();
    for (int step = 1; step <= 10; ++step) {
      InputFeed::TouchMove(0, Middle + Vec2{0, 10.0f * step});
      // With 10 / frames = 10, 5 or 1, a frame runs after all ten moves, after each five or after
      // each one. The sum is the same 100 pixels, or 200 units, each time.
      if (step % (10 / frames) == 0) RunFrames();
    }
    InputFeed::TouchUp(0, Middle + Vec2{0, 100});
    RunFrames(2);
    EXPECT_NEAR(rows->Position().Y, 200, 0.1) << frames << " frames";
  }
}

TEST_F(PointerTest, TheFrontmostColliderHearsThroughTheInterface) {
  Spawn(R"({"Position": [0, 0, -10], "Components": [{"$type": "Camera"}]})");
  const auto add = [](float depth) {
    const auto object = SceneObject::Create("World");
    object->SetPosition({0, 0, depth});
    object->Add<BoxCollider>();
    return object;
  };
  // The collider nearest to the camera has no handler, and so does not keep the next one from
  // hearing.
  add(-2);
  const auto front = add(-1)->Add<PressRecorder>();
  const auto back = add(0)->Add<PressRecorder>();
  EXPECT_EQ(Reachable(), "World");
  AddButton("A", Root)->SetSize({600, 600});
  EXPECT_EQ(Reachable(), "A");

  Tap(Middle);
  Drag(Middle, {10, 10});
  // The click comes before the release. The pointer stays over the collider after the tap, so the
  // drag brings no second enter, and as it is let go elsewhere it brings no click either.
  EXPECT_EQ(front->Heard, "enter press click release press exit release ");
  EXPECT_EQ(back->Heard, "");
  EXPECT_EQ(Clicks, "A");
}

TEST_F(PointerTest, ExclusiveInputShutsOutEverythingElseUpToTheEndOfItsLastTouch) {
  const auto outside = AddButton("A", Root, {0, 400});
  const auto sheet =
      Spawn(R"({"Components": [{"$type": "ExclusiveInput", "OnBack": [[".:SetActive", false]]}]})", Root);
  AddButton("B", sheet)->Get<Button>()->OnClick.Add(&Listener, [sheet] { sheet->SetActive(false); });
  Tap(outside);
  InputFeed::TouchDown(0, Middle);
  InputFeed::TouchUp(0, Middle);
  RunFrames(2);
  EXPECT_EQ(Clicks, "B");
  // The click closed the sheet in this very frame, in which the touch would otherwise still be
  // listed as ended. It stays hidden, so nothing outside can take the end of it for its own.
  EXPECT_EQ(Input::TouchCount(), 0);

  sheet->SetActive(true);
  InputFeed::KeyDown(Key::Back);
  RunFrames();
  EXPECT_FALSE(sheet->ActiveSelf());
  EXPECT_FALSE(Input::WentDown(Key::Back));
  Tap(outside);
  EXPECT_EQ(Clicks, "BA");
}

TEST_F(PointerTest, TheKitsFormControlsAnswerTapsAndKeys) {
  const auto toggle = Spawn(R"({"Prefab": "ui/Toggle", "Position": [0, 600]})", Root);
  const auto choice = Spawn(R"({"Prefab": "ui/Dropdown", "Position": [0, 300]})", Root);
  const auto field = Spawn(R"({"Prefab": "ui/TextField", "Position": [0, 100]})", Root);
  Tap(toggle);
  EXPECT_TRUE(toggle->Get<Toggle>()->IsOn());

  choice->Get<Dropdown>()->SetOptions({"one", "two", "three"});
  Tap(choice);
  // The entry can be found only while the list is open, hence the tap before it; choosing it takes
  // the list away again.
  Tap(choice->FindBelow("two"));
  EXPECT_EQ(choice->Get<Dropdown>()->SelectedText(), "two");
  EXPECT_FALSE(choice->FindBelow("two"));

  Tap(field);
  InputFeed::Type("12é");
  // The last letter takes two bytes in UTF-8 and must go as a whole. The tap on the toggle then
  // takes the keys away from the field, so the 3 never arrives.
  InputFeed::KeyDown(Key::Backspace);
  RunFrames();
  Tap(toggle);
  InputFeed::Type("3");
  RunFrames();
  EXPECT_EQ(field->Get<TextField>()->Text(), "12");
}

}  // namespace
}  // namespace engine
