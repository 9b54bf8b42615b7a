/*
 * Runs small physics scenes for a set time and checks where bodies end up and what their listeners
 * heard. Ball makes a dynamic body and Slab a box of a chosen kind, while ContactRecorder sits on
 * either and writes down entries, exits and normals. Steps happen only as a test runs frames or
 * seconds, so several changes can be made before the next step sees them. Two tests need no scene
 * and check the layer table and the overlap shortcut directly.
 */
#include <random>

#include "engine/physics/Collider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Shapes.h"
#include "engine/time/Time.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

// Entries and exits share one string, so a single comparison checks order, repeats and silence:
// "+a-a" is one entry and one exit of the object named a.
class ContactRecorder : public Component, public TriggerListener, public CollisionListener {
 public:
  std::string Heard;
  std::vector<Vec2> Normals;
  bool Eats = false;

  void OnTriggerEnter(Collider& other) override {
    Heard += "+" + other.Object().Name;
    if (Eats) other.Object().SetActive(false);
  }
  void OnTriggerExit(Collider& other) override { Heard += "-" + other.Object().Name; }
  void OnCollisionEnter(const Collision& collision) override { Normals.push_back(collision.Normal); }
};

class PhysicsTest : public support::EngineTest {
 public:
  // Half a unit across.
  Ref<Body> Ball(Vec2 position, std::string name = "ball") {
    // The scale shrinks the radius too: 0.4 * 0.625 = 0.25, which the resting heights below build
    // on.
    const auto ball = Spawn(R"({"Layer": "Piece", "Scale": 0.4,
        "Components": [{"$type": "CircleCollider", "Radius": 0.625}, {"$type": "Body"}]})");
    ball->Name = std::move(name);
    ball->SetPosition(position);
    return ball->Get<Body>();
  }
  Ref<BoxCollider> Slab(Vec2 position, Vec2 size, ColliderKind kind, std::string notices = {}) {
    // Spawned inactive and switched on last, so that the collider first becomes active with its
    // place, size, kind and noticed layer already set.
    const auto object =
        Spawn(R"({"Name": "slab", "Active": false, "Components": [{"$type": "BoxCollider"}]})");
    object->SetPosition(position);
    object->Get<BoxCollider>()->SetSize(size);
    object->Get<BoxCollider>()->Kind = kind;
    object->Get<BoxCollider>()->Notices = std::move(notices);
    object->SetActive(true);
    return object->Get<BoxCollider>();
  }
  static float Height(Ref<Body> body) { return body->Object().WorldPosition().Y; }
};

TEST_F(PhysicsTest, AConcaveFunnelHoldsAPileUntilItsNeckOpens) {
  // Two walls, wound in opposite directions, that meet at x = 0.
  const auto walls =
      Spawn(R"({"Components": [{"$type": "Body", "Kinematic": true}, {"$type": "PolygonCollider", "Paths": [
      [[0, 0], [0, 1], [-3, 4], [-3, 30], [-4, 30], [-4, 0]], [[0, 0], [0, 1], [3, 4], [3, 30], [4, 30], [4, 0]]]}]})")
          ->Get<PolygonCollider>();
  const auto eater = Slab({0, -2}, {8, 2}, ColliderKind::Trigger)->Object().Add<ContactRecorder>();
  eater->Eats = true;
  std::vector<Ref<Body>> balls;
  for (int index = 0; index < 150; ++index)
    balls.push_back(Ball({index % 7 * 0.15f - 0.5f, 6 + index % 19 * 0.15f}));
  const auto left = [&] {
    return std::ranges::count_if(balls, [](const auto& ball) { return ball->ActiveAndEnabled(); });
  };
  RunSeconds(12);
  ASSERT_EQ(left(), 150);
  for (const auto& ball : balls) EXPECT_LT(std::abs(ball->Object().Position().X), 3);

  for (const int side : {0, 1}) {
    Outline path = walls->Path(side);
    // The first two points of either path form the neck. Moving them from x = 0 to 1.5 on both
    // sides leaves a gap 3 wide; the walls take it up through SetPath, as this is a copy.
    path[0].X = path[1].X = side == 0 ? -1.5f : 1.5f;
    walls->SetPath(side, path);
  }
  EXPECT_TRUE(RunUntil([&] { return left() == 0; }, 10));
  EXPECT_EQ(std::ranges::count(eater->Heard, '+'), 150);
  EXPECT_EQ(std::ranges::count(eater->Heard, '-'), 0);
}

TEST_F(PhysicsTest, TriggersSeeKinematicBodiesAndThoseThrownOutAtOnce) {
  const auto pipe = Slab({}, {0.2f, 0.2f}, ColliderKind::Trigger)->Object().Add<ContactRecorder>();
  const auto elsewhere = Slab({0, 50}, {1, 1}, ColliderKind::Trigger)->Object().Add<ContactRecorder>();
  Slab({5, 0}, {20, 0.1f}, ColliderKind::Pointer);
  // A still wall is no body, even on a layer that meets nothing.
  Slab({0.1f, 0}, {0.3f, 0.3f}, ColliderKind::Solid)->Object().SetLayer("PipePiece");
  const auto waiting = Ball({}, "a");
  waiting->SetKinematic(true);
  const auto piece = waiting->Object().Add<ContactRecorder>();
  RunSeconds(1);
  EXPECT_EQ(Height(waiting), 0);
  waiting->SetKinematic(false);
  RunSeconds(1);
  Ball({}, "b")->SetVelocity({60, 0});
  RunSeconds(0.1);
  EXPECT_EQ(pipe->Heard, "+a-a+b-b");
  // Both sides of a pair hear of it. The slabs share one name, so contact with the pointer slab or
  // the solid wall would add another "+slab" here.
  EXPECT_EQ(piece->Heard, "+slab-slab");
  EXPECT_EQ(elsewhere->Heard, "");

  // The ball has been falling for over a second, and switching it off and on must drop that speed.
  waiting->Object().SetActive(false);
  waiting->Object().SetActive(true);
  EXPECT_EQ(waiting->Velocity(), Vec2{});
}

TEST_F(PhysicsTest, ATriggerThatNoticesOneLayerHearsWhatIsOnItAsAnyTriggerWould) {
  const auto mouth = Slab({}, {1, 1}, ColliderKind::Trigger, "PipePiece")->Object().Add<ContactRecorder>();
  const auto every = Slab({}, {1, 1}, ColliderKind::Trigger)->Object().Add<ContactRecorder>();
  const auto leaving = Ball({}, "p"), staying = Ball({0.2f, 0}, "b");
  for (const auto& ball : {leaving, staying}) ball->SetKinematic(true);
  leaving->Object().SetLayer("PipePiece");
  RunSeconds(0.1);
  EXPECT_EQ(mouth->Heard, "+p");
  EXPECT_EQ(every->Heard, "+p+b");

  // It notices by the layer of the moment, and a body that leaves the layer leaves the trigger.
  staying->Object().SetLayer("PipePiece");
  RunSeconds(0.1);
  leaving->SetVelocity({20, 0});
  RunSeconds(0.5);
  staying->Object().SetLayer("Piece");
  RunSeconds(0.1);
  EXPECT_EQ(mouth->Heard, "+p+b-p-b");
  EXPECT_EQ(every->Heard, "+p+b-p");
}

// The game's hats bob: a trigger is searched for where it stands at each step, and so is its box.
TEST_F(PhysicsTest, ATriggerHearsWhatItIsMovedOntoAndOff) {
  const auto hat = Slab({}, {1, 1}, ColliderKind::Trigger);
  const auto heard = hat->Object().Add<ContactRecorder>();
  Ball({3, 0}, "a")->SetKinematic(true);
  RunSeconds(0.1);
  // The ball spans x = 2.75 to 3.25. The hat covers 2.3 to 3.3 at the first place and so enters,
  // ends at 2.5 at the second and so leaves, and has nothing more to report at the third.
  for (const float x : {2.8f, 2.0f, 1.0f}) {
    hat->Object().SetPosition({x, 0});
    RunSeconds(0.1);
  }
  EXPECT_EQ(heard->Heard, "+a-a");
}

TEST_F(PhysicsTest, LayersAndDisablingLetARestingBodyFall) {
  const auto floor = Slab({}, {10, 0.1f}, ColliderKind::Solid);
  const auto recorder = floor->Object().Add<ContactRecorder>();
  const auto fast = Ball({-2, 3}), changing = Ball({2, 1});
  fast->SetVelocity({0, -100});
  RunSeconds(3);
  EXPECT_NEAR(Height(fast), 0.3, 0.03);
  // One normal for each ball: landing is reported once, and resting adds nothing. To the floor the
  // normal points down, from the ball towards itself.
  ASSERT_EQ(recorder->Normals.size(), 2U);
  EXPECT_NEAR(recorder->Normals[0].Y, -1, 1e-3);

  changing->Object().SetLayer("PipePiece");
  RunSeconds(1);
  EXPECT_LT(Height(changing), -2);
  EXPECT_GT(Height(fast), 0);
  floor->SetEnabled(false);
  RunSeconds(1);
  EXPECT_LT(Height(fast), -2);
}

TEST(LayerTableTest, AnswersAsTheSettingsDoEitherWayRound) {
  PhysicsSettings settings;
  // Each pair is listed under one of its layers only, yet must be answered alike both ways round.
  // PipePiece lists itself and so passes through its own kind; Ghost does not and so meets itself.
  settings.PassThrough = {{"PipePiece", {"Default", "PipePiece", "Piece"}}, {"Ghost", {"Wall"}}};
  LayerTable table(settings);
  // Pairs of a layer numbered before the other, after it, and the same one.
  const struct {
    std::string First, Second;
    bool Meet;
  } cases[] = {
      {"Piece", "Default", true},        {"PipePiece", "Piece", false},  {"Piece", "PipePiece", false},
      {"PipePiece", "PipePiece", false}, {"Wall", "Ghost", false},       {"Ghost", "Wall", false},
      {"Ghost", "Ghost", true},          {"Unheard", "PipePiece", true}, {"Default", "Default", true}};
  for (const auto& pair : cases) {
    EXPECT_EQ(table.Meet(table.Number(pair.First), table.Number(pair.Second)), pair.Meet)
        << pair.First << " and " << pair.Second;
  }
  EXPECT_EQ(table.Number("Piece"), 0);
  EXPECT_EQ(table.Number("Unheard"), 5);

  // A layer that passes through all the others meets the next new one.
  LayerTable fresh(settings);
  const int pipe = fresh.Number("PipePiece");
  fresh.Number("Piece");
  fresh.Number("Default");
  EXPECT_FALSE(fresh.MeetsAny(pipe));
  EXPECT_TRUE(fresh.MeetsAny(fresh.Number("Piece")));
  // A new name changes the answer for a layer numbered earlier, so one settled when that layer got
  // its number would be out of date.
  fresh.Number("Unheard");
  EXPECT_TRUE(fresh.MeetsAny(pipe));
}

// A trigger tests two circles without Box2D's general search, so the answers must agree, above all where
// the circles just touch and rounding decides. Some pairs of radii round differently when summed first.
TEST(OverlapTest, AnswersAsBox2DDoes) {
  b2Transform still;
  still.SetIdentity();
  b2PolygonShape box;
  box.SetAsBox(0.3f, 0.1f, {2, 0}, 0.4f);
  std::mt19937 random(11);
  // Floats just above 2 lie about 2.4e-7 apart, so an offset of at most 4e-6 is some 17 such
  // steps, near enough for rounding to tip the answer.
  std::uniform_real_distribution<float> turn(-Pi, Pi), near(-4e-6f, 4e-6f), far(-1, 1);
  for (const auto [first, second] : {std::pair{0.25f, 0.3137f}, {0.3137f, 0.25f}, {0.25f, 0.625f}}) {
    b2CircleShape trigger, piece;
    trigger.m_p = {2.1f, 0.2f};
    trigger.m_radius = first;
    piece.m_p = {0.1f, -0.05f};
    piece.m_radius = second;
    int overlaps = 0, disagreements = 0;
    const int tries = 20000;
    for (int index = 0; index < tries; ++index) {
      const float direction = turn(random);
      const float apart = first + second + (index % 10 == 0 ? far(random) : near(random));
      const b2Rot rotation(turn(random));
      const b2Vec2 centre = trigger.m_p + apart * b2Vec2(std::cos(direction), std::sin(direction));
      // The piece's centre is off its origin, so the turned offset is taken away here; the
      // transform then brings that centre to the chosen point.
      const b2Transform place(centre - b2Mul(rotation, piece.m_p), rotation);
      for (const b2Shape* shape :
           {static_cast<const b2Shape*>(&trigger), static_cast<const b2Shape*>(&box)}) {
        const bool expected = b2TestOverlap(shape, 0, &piece, 0, still, place);
        disagreements += Overlap(*shape, piece, place) != expected;
        // A trigger skips the test for what its box is apart from.
        b2AABB mine, theirs;
        shape->ComputeAABB(&mine, still, 0);
        piece.ComputeAABB(&theirs, place, 0);
        // This is checked one way only: boxes may meet where the shapes do not, but boxes found
        // apart around overlapping shapes would lose a contact.
        disagreements += expected && Apart(mine, theirs);
        overlaps += expected && shape == &trigger;
      }
    }
    EXPECT_EQ(disagreements, 0) << first << " and " << second;
    // Both answers are common, so the boundary has been crossed many times.
    EXPECT_GT(overlaps, tries / 4);
    EXPECT_LT(overlaps, tries * 3 / 4);

    const b2Transform same({trigger.m_p.x - piece.m_p.x, trigger.m_p.y - piece.m_p.y}, b2Rot(0));
    EXPECT_TRUE(Overlap(trigger, piece, same));
  }
  const b2AABB unit{{0, 0}, {1, 1}};
  EXPECT_FALSE(Apart(unit, {{1, 1}, {2, 2}}));
  // A gap of 1e-5 still counts as touching, while the gap of 0.01 below does not: the margin
  // leaves close cases to the exact test.
  EXPECT_FALSE(Apart(unit, {{-1, 0.5f}, {-1e-5f, 0.6f}}));
  EXPECT_TRUE(Apart(unit, {{0, 1.01f}, {1, 2}}));
  EXPECT_TRUE(Apart({{0, 1.01f}, {1, 2}}, unit));
}

// A step carries nothing further than Box2D's own limit; the game's pieces reach 16 m/s, and its thinnest
// obstacle is 0.38 across. Only a step that could carry the piece past a wall's middle pays for the time of
// impact.
TEST_F(PhysicsTest, TheFastestBodyStopsAtTheThinnestWallAndOnlyThenIsSweptForIt) {
  const float fastest = b2_maxTranslation / Time::FixedDelta;
  const struct {
    float Speed, Wall, WallSpeed;
    // A ball touching a wall 0.38 thick is 0.25 + 0.19 = 0.44 from its middle, and 0.275 from that
    // of a wall of 0.05. A step at 16 or at 10 stays short of these and one at 25 does not. A wall
    // coming on at 10 makes 16 a closing speed of 26, so the wall's own motion counts too.
    bool Swept;
  } cases[] = {
      {16, 0.38f, 0, false},         {10, 0.05f, 0, false},     {25, 0.38f, 0, true},
      {fastest, 0.38f, 0, true},     {fastest, 0.05f, 0, true}, {16, 0.38f, -10, true},
      {2 * fastest, 0.38f, 0, true},
  };
  // The world comes with the first collider.
  const auto swept = [] { return Use<PhysicsWorld>().World().GetContinuousPhysics(); };
  for (const auto& each : cases) {
    SCOPED_TRACE(testing::Message() << each.Speed << " m/s at " << each.Wall << " m, moving "
                                    << each.WallSpeed);
    const auto wall = Slab({8, 0}, {each.Wall, 40}, ColliderKind::Solid);
    if (each.WallSpeed != 0) {
      const auto moving = wall->Object().Add<Body>();
      moving->SetKinematic(true);
      moving->SetVelocity({each.WallSpeed, 0});
    }
    const auto ball = Ball({1, 0});
    ball->SetVelocity({each.Speed, 0});
    RunFrames();
    EXPECT_EQ(swept(), each.Swept);
    for (int frame = 0; frame < 60; ++frame) {
      RunFrames();
      ASSERT_LT(ball->Object().WorldPosition().X, wall->Object().WorldPosition().X);
    }
    ball->Object().SetActive(false);
    wall->Object().SetActive(false);
  }
  RunFrames();
  EXPECT_FALSE(swept());
}

TEST_F(PhysicsTest, AMovedKinematicBodyCarriesWhatRestsOnIt) {
  const auto lift = Slab({}, {4, 1}, ColliderKind::Solid)->Object().Add<Body>();
  lift->SetKinematic(true);
  const auto ball = Ball({0, 1});
  RunSeconds(2);
  for (int step = 1; step <= 50; ++step) {
    // Fifty moves of 0.02 raise the lift by 1. The ball rests at 0.5 + 0.25 = 0.75 before them, so
    // it ends at 1.75 if it neither sinks in nor is thrown off.
    lift->MovePosition({0, 0.02f * static_cast<float>(step)});
    RunFrames();
  }
  RunSeconds(1);
  EXPECT_NEAR(Height(lift), 1, 1e-3);
  EXPECT_NEAR(Height(ball), 1.75, 0.03);
}

TEST_F(PhysicsTest, AStepStartsNoFasterUpwardsThanTheBodyAllows) {
  const float fall = 9.81f * Time::FixedDelta;
  struct Case {
    Vec2 Thrown;
    bool Kinematic;
    // The cap comes before gravity, so a throw at 10 under a cap of 2.25 ends the step at 2.25
    // less one step's fall. A kinematic body is capped but does not fall, a downward throw is left
    // alone, and an infinite cap changes nothing.
    float Cap, Expected;
  };
  for (const Case& shot :
       {Case{{1, 10}, false, 2.25f, 2.25f - fall}, Case{{1, 10}, true, 2.25f, 2.25f},
        Case{{1, -10}, false, 2.25f, -10 - fall}, Case{{1, 10}, false, INFINITY, 10 - fall}}) {
    const auto ball = Ball({0, 10});
    ball->SetKinematic(shot.Kinematic);
    ball->MaxUpwardSpeed = shot.Cap;
    RunFrames();
    ball->SetVelocity(shot.Thrown);
    RunFrames();
    EXPECT_NEAR(ball->Velocity().Y, shot.Expected, 1e-4) << shot.Thrown.Y << " " << shot.Kinematic;
    EXPECT_EQ(ball->Velocity().X, 1);
    ball->Object().SetActive(false);
  }
}

TEST_F(PhysicsTest, DegenerateShapesAndNumbersAreHarmless) {
  Spawn(R"({"Components": [{"$type": "Body"}, {"$type": "PolygonCollider",
      "Paths": [[], [[0, 0], [1, 1], [2, 2]], [[0, 0], [1, 1], [1, 0], [0, 1]], [[0, 0], [1e-4, 0], [0, 1e-4]]]}]})");
  Slab({}, {0, 1}, ColliderKind::Solid);
  Ball({})->Object().SetScale({});
  Ball({NAN, 0})->AddImpulse({INFINITY, 0});
  // An ordinary ball in the same world shows whether the broken ones disturb it: one second of
  // free fall is 9.81 / 2, about 4.9.
  const auto ball = Ball({9, 0});
  RunSeconds(1);
  EXPECT_NEAR(Height(ball), -4.9, 0.2);
}

TEST_F(PhysicsTest, PickingFollowsThePlaceAndSeesEveryKind) {
  const auto button = Slab({10, 0}, {4, 1}, ColliderKind::Pointer);
  const auto zone = Slab({10, 0}, {1, 1}, ColliderKind::Trigger);
  // Turned, the button spans x = 9.5 to 10.5 and y = -2 to 2, so (10, 1.5) hits it alone and
  // (11.5, 0), which the unturned box would cover, misses. No step runs in between, so picking
  // must see the new place at once.
  button->Object().SetRotation(90);
  EXPECT_EQ(CollidersAt({10, 0}).size(), 2U);
  EXPECT_EQ(CollidersAt({10, 1.5f}).size(), 1U);
  EXPECT_TRUE(CollidersAt({11.5f, 0}).empty());
  zone->SetEnabled(false);
  EXPECT_EQ(CollidersAt({10, 0}).size(), 1U);
}

}  // namespace
}  // namespace engine
