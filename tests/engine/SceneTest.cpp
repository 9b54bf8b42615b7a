/*
 * Checks the order of component hooks and frame steps, the life of objects and scenes, placement
 * in the object tree, and loading from JSON. Small components and callbacks append words to the
 * shared list heard, and TakeHeard joins and empties it, so an expectation covers what came since
 * the last call. Trees are written as JSON text, mostly through Node and With, and spawned or
 * stored as asset overrides. Frames are run by hand, which lets a test tell what happens at once
 * from what waits for the next frame.
 */
#include <gmock/gmock.h>

#include <functional>

#include "engine/assets/Assets.h"
#include "engine/input/Input.h"
#include "engine/input/InputFeed.h"
#include "engine/physics/Collider.h"
#include "engine/scene/ContentCheck.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Strings.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/PointerHandlers.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;
using testing::HasSubstr;

// Global because hooks, free routines and lambdas all write to it. It outlives a fixture, so the
// Scene constructor clears it.
std::vector<std::string> heard;

std::string TakeHeard() { return Join(std::exchange(heard, {}), " "); }

// Notes its life-cycle hooks as "name.hook" and carries one field of several kinds, so that
// loading, references and copying can be tested on the same component.
class Probe : public Component {
 public:
  Ref<Probe> Other;
  Ref<SceneObject> Place;
  Prefab Template;
  int Number = 0;
  Actions OnPoked;

  // The names given here are the ones the JSON uses. Registering Add as an action is what lets a
  // field such as OnPoked name it, as in "^:Probe.Add".
  void Fields(Archive& archive) override {
    archive("Other", Other);
    archive("Place", Place);
    archive("Template", Template);
    archive("Number", Number);
    archive("OnPoked", OnPoked);
    archive.Action("Add", &Probe::Add);
  }
  void Add(int amount) { Number += amount; }

 protected:
  void Note(const std::string& hook) { heard.push_back(Object().Name + "." + hook); }

 private:
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnDisable() override { Note("disable"); }
  // Tells whether the reference still resolves during destruction. Two objects of one dying tree
  // that refer to each other must both note "destroy+other".
  void OnDestroy() override { Note(Other ? "destroy+other" : "destroy"); }
  void OnPause(bool paused) override { Note(paused ? "pause" : "resume"); }
  void OnQuit() override { Note("quit"); }
};

class Ticker : public Component {
  void OnStart() override { heard.emplace_back("start"); }
  void OnFixedUpdate() override { heard.emplace_back("fixed"); }
  void OnUpdate() override { heard.emplace_back("update"); }
  void OnLateUpdate() override { heard.emplace_back("late"); }
};

// A trigger under the finger, to hear the steps of a frame that the bare hooks cannot show.
class Witness : public Component, public TriggerListener, public ColliderPointerHandler {
  void OnFixedUpdate() override { heard.emplace_back("fixed"); }
  void OnTriggerEnter(Collider& /*other*/) override { heard.emplace_back("contact"); }
  void OnColliderPress() override { heard.emplace_back("press"); }
  void OnUpdate() override { heard.emplace_back(Input::PointerWentDown() ? "update(touched)" : "update"); }
  void OnLateUpdate() override { heard.emplace_back("late"); }
};

class NamedTicker : public Component {
 public:
  std::function<void()> EachUpdate;
  using Component::SetUpdating;

 private:
  void OnUpdate() override {
    heard.push_back(Object().Name);
    // Runs after the name is noted, so what it switches can affect components later in the same
    // frame. An empty function is skipped, which is what Frame({}) relies on.
    if (EachUpdate) EachUpdate();
  }
};

// The note is taken by value because the coroutine outlives the call that starts it; a reference
// to a temporary would dangle after the wait.
Routine NoteAfter(Wait wait, std::string note) {
  co_await wait;
  heard.push_back(note);
}

class Scene : public support::EngineTest {
 protected:
  Scene() {
    // Makes Probe known by name, which "$type": "Probe" in the JSON needs.
    Types::All().Components<Probe>();
    heard.clear();
  }

  // Both optional parts must begin with a comma: fields goes inside the Probe entry, rest after
  // the component list. Node("A", ", \"Number\": 1") gives an object named A whose Probe has
  // Number 1.
  static std::string Node(const std::string& name, const std::string& fields = "",
                          const std::string& rest = "") {
    return R"({"Name": ")" + name + R"(", "Components": [{"$type": "Probe")" + fields + "}]" + rest + "}";
  }
  // Gives text for the rest argument of Node, leading comma included. Several children are joined
  // by the caller with commas.
  static std::string With(const std::string& children) { return R"(, "Children": [)" + children + "]"; }
};

TEST_F(Scene, AFrameRunsItsStepsInOrder) {
  const Ref<Ticker> ticker = Make<Ticker>();
  // The notes are set up in an order unlike the expected one, so the result cannot come from the
  // order of registration.
  ticker->StartRoutine(NoteAfter(EndOfFrame(), "end"));
  ticker->StartRoutine(NoteAfter(NextFrame(), "routine"));
  ticker->CallAfter(0, [] { heard.emplace_back("call"); });
  Post([] { heard.emplace_back("reply"); });
  // Destruction waits for the end of the frame: the ticker still gets all its hooks, and the
  // reference is empty afterwards.
  Destroy(ticker->Object());

  Clock->Advance(1.0 / 60);
  Engine->Frame([] { heard.emplace_back("draw"); });
  EXPECT_EQ(TakeHeard(), "reply start fixed update call routine late draw end");
  EXPECT_FALSE(ticker);
}

// Three tickers in the order made; in each frame the first does what the test asks.
class HookOrder : public Scene {
 protected:
  // Runs a frame in whose first hook `first` does `during`, and gives what was heard.
  std::string Frame(std::function<void()> during) {
    first->EachUpdate = std::move(during);
    RunFrames();
    return TakeHeard();
  }

  // Members are initialised in the order declared, and that sets the order of the hooks. Moving
  // these lines changes the expected strings.
  const Ref<NamedTicker> first = Make<NamedTicker>("first");
  const Ref<NamedTicker> x = Make<NamedTicker>("x");
  const Ref<NamedTicker> y = Make<NamedTicker>("y");
};

// A component switched off leaves the order, and one switched on joins its end from the next frame; off and
// on again within one frame, it keeps its place.
TEST_F(HookOrder, IsKeptThroughSwitchingOffAndOn) {
  EXPECT_EQ(Frame({}), "first x y");
  // Takes effect at once: x is later in the order and is skipped in this very frame.
  EXPECT_EQ(Frame([&] { x->SetEnabled(false); }), "first y");
  EXPECT_EQ(Frame([&] { x->SetEnabled(true); }), "first y");
  EXPECT_EQ(Frame({}), "first y x");
  EXPECT_EQ(Frame([&] {
              y->SetEnabled(false);
              y->SetEnabled(true);
            }),
            "first y x");
  // Between frames, and through the object instead of the component, off and on again also keeps
  // the place.
  x->Object().SetActive(false);
  x->Object().SetActive(true);
  EXPECT_EQ(Frame({}), "first y x");
  // Here y is off when the frame begins, so switching it on inside the hook does not save its
  // place: it misses this frame and returns behind x.
  y->SetEnabled(false);
  EXPECT_EQ(Frame([&] { y->SetEnabled(true); }), "first x");
  EXPECT_EQ(Frame({}), "first x y");
  // Destroyed between frames, x is still called in the next one and gone from the one after.
  Destroy(x->Object());
  EXPECT_EQ(Frame({}), "first x y");
  EXPECT_EQ(Frame({}), "first y");
}

// One that leaves its hook comes back as one switched on does, and is not called while switched off.
TEST_F(HookOrder, LetsAComponentLeaveItsHookUntilItWantsItAgain) {
  x->SetUpdating(false);
  EXPECT_EQ(Frame({}), "first y");
  EXPECT_EQ(Frame([&] { x->SetUpdating(true); }), "first y");
  EXPECT_EQ(Frame({}), "first y x");
  EXPECT_EQ(Frame([&] {
              y->SetUpdating(false);
              y->SetUpdating(true);
            }),
            "first y x");
  // Enabling does not undo SetUpdating(false), so y stays silent.
  y->SetUpdating(false);
  y->SetEnabled(false);
  y->SetEnabled(true);
  EXPECT_EQ(Frame({}), "first x");
  // The reverse case: y wants updates again but is disabled, and joins once it is enabled.
  y->SetEnabled(false);
  y->SetUpdating(true);
  EXPECT_EQ(Frame({}), "first x");
  y->SetEnabled(true);
  EXPECT_EQ(Frame({}), "first x y");
}

TEST_F(Scene, InputContactsPressesAndTweensTakeTheirTurns) {
  Spawn(R"({"Position": [0, 0, -10], "Components": [{"$type": "Camera"}]})");
  Spawn(R"({"Components": [{"$type": "BoxCollider", "Kind": "Trigger"}]})")->Add<Witness>();
  // The ball starts inactive so that its contact with the trigger falls in the measured frame and
  // not in the one that settles the scene.
  const auto ball =
      Spawn(R"({"Active": false, "Components": [{"$type": "Body"}, {"$type": "CircleCollider"}]})");
  RunFrames();
  TakeHeard();

  ball->SetActive(true);
  // The middle of the screen shows the world origin, where the trigger lies, so the touch becomes
  // a press on it.
  InputFeed::TouchDown(0, Screen::Size() / 2);
  ScaleTo(SceneObject::Create("Puff"), 2, 1).OnUpdate({&Listener, [] { heard.emplace_back("tween"); }});
  RunFrames();
  EXPECT_EQ(TakeHeard(), "fixed contact press update(touched) tween late");
}

TEST_F(Scene, ATreeIsCreatedThenEnabledThenStartedAndInactivePartsWait) {
  // C is inactive and gets no create; D is merely disabled and gets create but neither enable nor
  // start. A and B refer to each other, so a reference must also resolve to an object that comes
  // later in the tree.
  const auto root =
      Spawn(Node("A", R"(, "Other": "B")",
                 With(Node("B", R"(, "Other": "A")") + "," + Node("C", "", R"(, "Active": false)") + "," +
                      Node("D", R"(, "Enabled": false)"))));
  EXPECT_EQ(TakeHeard(), "A.create B.create D.create A.enable B.enable");
  RunFrames(2);
  EXPECT_EQ(TakeHeard(), "A.start B.start");

  Engine->SetPaused(true);
  // Activating C during the pause creates and enables it at once, but the paused frame does not
  // start it. The pause itself reached D, which is disabled, and not C, which did not exist for
  // hooks yet.
  root->Find("C")->SetActive(true);
  RunFrames();
  EXPECT_EQ(TakeHeard(), "A.pause B.pause D.pause C.create C.enable");
  Engine->SetPaused(false);
  root->Find("C")->SetActive(false);
  // Drops the resume notes and C.disable. C is therefore already disabled when the tree dies, and
  // only its destroy is heard.
  TakeHeard();

  const Ref<Probe> child = root->Find("B")->Get<Probe>();
  // The tree stays alive until the frame runs. Then all disables come before the first destroy,
  // and references empty after the last one; using the empty one throws.
  Destroy(root);
  EXPECT_TRUE(child);
  RunFrames();
  EXPECT_EQ(TakeHeard(), "A.disable B.disable A.destroy+other B.destroy+other C.destroy D.destroy");
  EXPECT_FALSE(child);
  EXPECT_THROW(child->Add(1), std::logic_error);
  EXPECT_EQ(Scenes::ObjectCount(), 0);
}

TEST_F(Scene, TheOldSceneEndsBeforeTheNewOneBeginsAndMarkedObjectsSurvive) {
  Assets::Override("scenes/One.json",
                   R"({"Children": [)" + Node("Old") + "," + Node("Kept", "", With(Node("Kid"))) + "]}");
  Assets::Override("scenes/Two.json", R"({"Children": [)" + Node("New") + "]}");
  Scenes::Load("One");
  RunFrames();
  // Marking Kept carries its child Kid along: neither is disabled or destroyed by the next load.
  Scenes::KeepAcrossScenes(*Scenes::Find("Kept"));
  TakeHeard();

  // The load waits for the frame, so One is still active right after the call. The reply comes
  // between the new scene's enable and its start.
  Scenes::Load("Two").Then(&Listener, [] { heard.emplace_back("loaded"); });
  EXPECT_EQ(Scenes::Active(), "One");
  RunFrames();
  EXPECT_EQ(TakeHeard(), "Old.disable Old.destroy New.create New.enable loaded New.start");
  EXPECT_TRUE(Scenes::Find("Kid"));

  ExpectError("scenes/Three.json");
  // A scene that cannot be found answers false and logs an error. The present scene stays, as
  // New.quit below shows.
  const Reply<bool> missing = Scenes::Load("Three");
  RunFrames();
  EXPECT_FALSE(missing.Result());

  Post([] { heard.emplace_back("reply"); });
  Engine->Quit();
  // Quit tells all objects first, then delivers waiting replies, and then takes the objects down.
  // Just the start of the teardown is compared.
  EXPECT_THAT(TakeHeard(), testing::StartsWith("Kept.quit Kid.quit New.quit reply Kept.disable"));
}

TEST_F(Scene, WhatHooksMoveIntoOrOutOfADyingTreeEndsOnceAndDies) {
  struct Swapper : Component {
    Ref<SceneObject> Leaving, Coming;
    void OnDisable() override {
      // Both moves happen while the tree is being taken down: one child leaves it and an outsider
      // enters. Neither may escape destruction or hear a hook twice.
      Leaving->SetParent({});
      Coming->SetParent(Object());
    }
  };
  const auto swapper = Make<Swapper>();
  const auto leaving = swapper->Leaving = Spawn(Node("Out"), swapper->Object());
  const auto coming = swapper->Coming = Spawn(Node("In"));
  // Drops create and enable. The starts are still to come, and they run in the frame that then
  // destroys the tree.
  TakeHeard();

  Destroy(swapper->Object());
  RunFrames();
  EXPECT_EQ(TakeHeard(), "Out.start In.start Out.disable Out.destroy In.disable In.destroy");
  EXPECT_FALSE(leaving);
  EXPECT_FALSE(coming);
}

TEST_F(Scene, RectanglesFollowTheirAnchorsAndReparentingCanKeepTheWorldPlace) {
  const auto root = Spawn(R"({"Size": [400, 200], "Position": [10, 0], "Scale": 2, "Children": [
    {"Name": "Fill", "Anchor": "fill", "Size": [-40, -40], "Children": [
      {"Name": "Corner", "Anchor": "top-right", "Position": [-5, -5], "Size": [30, 10]}]}]})");
  const auto corner = root->FindBelow("Corner");
  // Fill is 400 - 40 by 200 - 40, so its top right corner is at (180, 80). Corner's own top right
  // is 5 inside that, at (175, 75); scaled by 2 and moved by 10 it lands on (360, 150), with a
  // size of 60 by 20.
  EXPECT_EQ(corner->WorldRect(), (Rect{{300, 130}, {360, 150}}));
  // Widening by 100 moves the right edge by 50 local units, which are 100 in the world.
  root->SetSize({500, 200});
  EXPECT_EQ(corner->WorldRect(), (Rect{{400, 130}, {460, 150}}));

  // SetParent keeps the world place unless told otherwise; an empty parent makes the object a
  // root.
  corner->SetParent({});
  EXPECT_EQ(corner->WorldRect(), (Rect{{400, 130}, {460, 150}}));
  // An object cannot go under its own descendant, as the tree would become a loop.
  EXPECT_THROW(root->SetParent(root->Find("Fill")), std::logic_error);
}

// The world rotation is kept with the place, so it has to follow every turn above it.
TEST_F(Scene, AWorldRotationFollowsTheTurnsOfTheParents) {
  const auto root = Spawn(R"({"Rotation": 10, "Children": [
    {"Name": "Arm", "Rotation": 20, "Children": [{"Name": "Hand", "Rotation": 30}]},
    {"Name": "Other", "Rotation": -50}]})");
  const auto hand = root->FindBelow("Hand");
  EXPECT_FLOAT_EQ(hand->WorldRotation(), 60);
  root->SetRotation(40);
  EXPECT_FLOAT_EQ(hand->WorldRotation(), 90);
  // The parents add up to 40 + 20, so the local rotation becomes -60.
  hand->SetWorldRotation(0);
  EXPECT_FLOAT_EQ(hand->Rotation(), -60);
  // Keeping the local place lets the world rotation change: 40 - 50 - 60 = -70. The default move
  // that follows holds -70 instead.
  hand->SetParent(root->Find("Other"), Keep::LocalPlace);
  EXPECT_FLOAT_EQ(hand->WorldRotation(), -70);
  hand->SetParent(root->Find("Arm"));
  EXPECT_FLOAT_EQ(hand->WorldRotation(), -70);
}

// A body places its object in one pass; that must come out as the two setters do, to the bit.
TEST_F(Scene, SettingTheWorldPlaceAtOnceMatchesSettingPositionThenRotation) {
  // An uneven scale under a turn, a mirrored parent with an off-centre pivot, and one flattened to
  // zero width, whose transform has no inverse.
  const char* parents[] = {
      R"({"Position": [3, -2, 1], "Rotation": 37, "Scale": [1.5, 0.8]})",
      R"({"Size": [4, 2], "Pivot": [0, 1], "Rotation": -120, "Scale": [-2, 1]})",
      R"({"Scale": [0, 1]})",
  };
  for (const char* parentData : parents) {
    const auto parent = Spawn(parentData);
    const auto slow = SceneObject::Create("Slow", parent), fast = SceneObject::Create("Fast", parent);
    for (const auto& child : {slow, fast}) {
      child->SetAnchors({{0.25f, 0.75f}, {0.25f, 0.75f}});
      child->SetPosition({0.5f, 0.25f, -3});
      child->SetRotation(10);
    }
    for (int step = 0; step < 50; ++step) {
      const float turn = static_cast<float>(step) * 13.7f;
      parent->SetPosition(parent->Position() + Vec3{0.01f, -0.03f});
      parent->SetRotation(parent->Rotation() + 1.3f);
      const Vec2 target{std::sin(turn) * 5, static_cast<float>(step) / 7};
      slow->SetWorldPosition({target, slow->WorldPosition().Z});
      // Steps 0, 5, 10 and so on leave the rotation alone, which SetWorldPlace is told by nullopt.
      // The position must be set before the rotation to match its result.
      if (step % 5 != 0) slow->SetWorldRotation(turn);
      fast->SetWorldPlace(target, step % 5 != 0 ? std::optional(turn) : std::nullopt);
      ASSERT_EQ(fast->Position(), slow->Position()) << parentData << " at " << step;
      ASSERT_EQ(fast->Rotation(), slow->Rotation()) << parentData << " at " << step;
      ASSERT_EQ(fast->ToWorld(), slow->ToWorld()) << parentData << " at " << step;
    }
  }
  const auto root = Spawn(R"({"Position": [1, 2, 3]})");
  // SetWorldPlace takes two coordinates, so the depth of 3 has to survive.
  root->SetWorldPlace({-4, 5}, 30);
  EXPECT_EQ(root->WorldPosition(), (Vec3{-4, 5, 3}));
  EXPECT_EQ(root->WorldRotation(), 30);
}

// A turn takes its sine and cosine from one call; every place depends on that giving the same as two.
TEST(AffineTest, ATurnUsesTheSineAndCosineOfItsAngle) {
  // The step grows with the angle, from 0.0625 degrees at 0 to about 0.16 at 1000. The comparison
  // is exact, not approximate.
  for (float degrees = -1000; degrees <= 1000; degrees += 0.0625f + std::abs(degrees) * 1e-4f) {
    const float radians = ToRadians(degrees);
    ASSERT_EQ(Affine::From({}, degrees, {1, 1}).Right, (Vec2{std::cos(radians), std::sin(radians)}))
        << degrees;
  }
}

TEST_F(Scene, PrefabsNestAndOverrideAndCopiesReferToThemselves) {
  Assets::Override("prefabs/kit/Part.json", Node("Part", R"(, "Number": 1)", With(Node("Inner"))));
  // A prefab is found by its bare name or with its folder. Keys in Set reach into the copy:
  // "Inner:Probe.Number" changes First's Inner and leaves Second's at 0. In an action, ^ is the
  // parent, so poking First adds 5 to the root's Number.
  const auto root = Spawn(Node("Root", R"(, "Other": "First/Inner", "Place": "Extra")", With(R"(
    {"Name": "First", "Prefab": "Part", "Set": {
      "Inner:Probe.Number": 7, "Inner:Children": [{"Name": "Extra"}],
      "Probe.OnPoked": [["^:Probe.Add", 5], ["Second:SetActive", false]]}},
    {"Name": "Second", "Prefab": "kit/Part", "Position": [3, 4]})")));
  EXPECT_EQ(root->Get<Probe>()->Other->Number, 7);
  EXPECT_EQ(root->Find("Second/Inner")->Get<Probe>()->Number, 0);
  EXPECT_EQ(root->Get<Probe>()->Place->Path(), "Root/First/Inner/Extra");

  // References inside the copied tree must point into the copy. Raising the copy's event therefore
  // changes the copy's Number and Second, and leaves the original as it was.
  const auto copy = Duplicate(*root);
  EXPECT_TRUE(copy->Get<Probe>()->Other->Object().IsWithin(*copy));
  copy->Find("First")->Get<Probe>()->OnPoked.Raise();
  EXPECT_EQ(copy->Get<Probe>()->Number, 5);
  EXPECT_FALSE(copy->Find("Second")->ActiveSelf());
  EXPECT_EQ(root->Get<Probe>()->Number, 0);
  EXPECT_TRUE(root->Find("Second")->ActiveSelf());
}

TEST_F(Scene, TheContentCheckNamesTheFileAndThePlace) {
  const std::pair<std::string, std::string> cases[] = {
      {R"({"Components": [{"$type": "Nothing"}]})", "Bad: Nothing: no such component"},
      {R"({"Colour": 1})", "Bad: Colour: objects have no such key"},
      {Node("A", R"(, "Nunber": 1)"), "A: Probe: unknown field 'Nunber'"},
      {Node("A", R"(, "Number": "1")"), "A: Probe: Number: expected a number"},
      {Node("A", R"(, "Other": "Nobody")"), "A: Probe: Other: there is no object 'Nobody'"},
      {Node("A", R"(, "OnPoked": ["Probe.Jump"])"), "Probe has no action 'Jump'"},
      {Node("A", R"(, "Template": "Missing")"), "Template: there is no prefab 'Missing'"},
      {R"({"Name": "A", "Components": [{"$type": "SpriteRenderer", "Sprite": "nowhere"}]})",
       "A: SpriteRenderer: Sprite: there is no sprite 'nowhere'"},
      {R"({"Name": "A", "Components": [{"$type": "SoundSource", "Clip": "hush"}]})",
       "A: SoundSource: Clip: there is no sound 'hush'"},
      {R"({"Name": "A", "Components": [{"$type": "Skeleton", "Data": "gobbert", "Animation": "moonwalk"}]})",
       "A: Skeleton: The skeleton gobbert has no animation \"moonwalk\""},
      {R"({"Name": "A", "Children": [{"Name": "B", "Components": [{"$type": "Label"}, {"$type": "UILocalize", "Key": "Nobody_Knows"}]}]})",
       "A/B: UILocalize: Key: there is no text key 'Nobody_Knows'"},
      {R"({"Prefab": "Bad"})", "contains itself"},
      {"{", "parse error"}};
  // The cases replace one another under the same file name, which is also how the prefab called
  // Bad comes to contain itself. A single message must name both file and place, and exactly one
  // may do so.
  for (const auto& [json, complaint] : cases) {
    Assets::Override("prefabs/Bad.json", json);
    EXPECT_THAT(
        CheckContent(),
        testing::Contains(testing::AllOf(HasSubstr("prefabs/Bad.json"), HasSubstr(complaint))).Times(1))
        << json;
  }
  // The check must not run hooks on the objects it examines.
  EXPECT_EQ(TakeHeard(), "");
}

}  // namespace
