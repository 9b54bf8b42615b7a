/*
 * Runs the bottle, its neck and the obstacles in the real scene, with physics, and judges them by
 * what is left in the bottle, what is eaten and what is earned. Short tests pour a few pieces or
 * tap one object and look at the result after some played time. The long ones let the machines
 * work by themselves and count what is eaten, to show that the flow never stops; the last of these
 * is repeated for every shipped level.
 */
#include <numeric>

#include "drive/Finger.h"
#include "engine/assets/Assets.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Files.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/serial/Value.h"
#include "factory/FloorFixture.h"
#include "factory/bottles/BottleTap.h"
#include "factory/bottles/Bottleneck.h"
#include "factory/camera/Scroll.h"
#include "factory/frenzy/Rage.h"
#include "factory/level/LevelBottlesManager.h"
#include "factory/level/LevelCreator.h"
#include "factory/machines/GlimmetGenerator.h"
#include "factory/machines/Pipe.h"
#include "factory/obstacles/Bumper.h"
#include "factory/obstacles/Gate.h"
#include "factory/obstacles/GlimmetWall.h"
#include "support/Folders.h"

namespace moonmill {
namespace {

class BottleTest : public FloorFixture {
 protected:
  template <class T>
  void TapOn(engine::Ref<T> target) {
    // The target is scrolled into view first, as the finger taps a point on the screen and not the
    // object itself.
    Scroll::Instance->SetScrollPosition(target->Object().WorldPosition());
    drive::Finger(Game).Tap(engine::Camera::Main()->WorldToScreen(target->Object().WorldPosition()).XY());
  }

  // How long a full bottle takes to run empty.
  double SecondsToDrain(bool tapping) {
    Bottle()->SetBottleCapacity(60);
    Pour(60);
    const double start = Game.PlayedSeconds();
    // A bottle that never empties gives about 120 seconds instead of hanging the test. The taps
    // come 0.12 apart, closer than the 0.2 after which a widened neck is found back at its own
    // width.
    while (InBottle() > 0 && Game.PlayedSeconds() < start + 120) {
      if (tapping) Drive("tap Vessel/Tap");
      Game.RunSeconds(0.12);
    }
    return Game.PlayedSeconds() - start;
  }
};

TEST_F(BottleTest, PouringStopsAtTheCapacity) {
  ExpectWarning("the 'other' bottle has room. Bottle not found");
  Bottle()->SetBottleCapacity(3);
  // Pour returns what did not fit: of 4 pieces 3 go in and 1 is left over, and the next 5 all stay
  // out.
  EXPECT_EQ(Pour(4), 1);
  EXPECT_EQ(Pour(5), 5);
  EXPECT_EQ(Bottle()->CapacityLabel->Text(), "3/3");
  EXPECT_FALSE(LevelBottlesManager::Instance->BottleHasRoom(Bottle()->Id()));
  EXPECT_FALSE(LevelBottlesManager::Instance->BottleHasRoom("other"));
}

TEST_F(BottleTest, TappingSpeedsTheFlow) {
  double unaided = 0, tapped = 0;
  // Pieces do not fall the same way each time, so the times of three rounds are added up before
  // they are compared.
  for (int round = 0; round < 3; ++round) {
    unaided += SecondsToDrain(false);
    tapped += SecondsToDrain(true);
  }
  EXPECT_LT(tapped, unaided * 0.7);
}

TEST_F(BottleTest, TapsDoNotAddUpAndCountOnlyOnTheFloor) {
  const auto neck = engine::Scenes::FindFirst<Bottleneck>();
  const float drawn = neck->NeckRenderer->Size().X;
  Drive("tap Vessel/Tap\ntap Vessel/Tap");
  // Two taps in a row widen the neck by one increment, measured from the width as drawn.
  EXPECT_FLOAT_EQ(neck->neckWidth, drawn + neck->TapIncrement);
  // The collider's two sides must stand as far apart as the neck says, or the pieces would meet
  // another opening than the one given by neckWidth.
  EXPECT_FLOAT_EQ(neck->bottleCollider->Path(1)[0].X - neck->bottleCollider->Path(0)[6].X, neck->neckWidth);
  Game.RunSeconds(0.2);
  EXPECT_EQ(neck->neckWidth, neck->defaultNeckWidth);

  GameStateManager::Instance->ChangeGameState(GameState::SHOP);
  engine::Scenes::FindFirst<BottleTap>()->OnColliderClick();
  EXPECT_EQ(neck->neckWidth, neck->defaultNeckWidth);
}

TEST_F(BottleTest, TheEaterFreesAJamOfFiveButNotOfFour) {
  const auto neck = engine::Scenes::FindFirst<Bottleneck>();
  neck->defaultNeckWidth = 0.2f;
  neck->ChangeNeckSize(0.2f, false);
  // At this width no piece falls through by itself, which the four that are still there after 10
  // seconds show. The fifth is what sets the eater to work.
  Pour(4);
  Game.RunSeconds(10);
  EXPECT_EQ(InBottle(), 4);
  Pour(1);
  Game.RunSeconds(3);
  EXPECT_LT(InBottle(), 5);
}

TEST_F(BottleTest, AMissingLayoutFailsTheStep) {
  Game.Log.Allow("Unable to create the level");
  PlayerManager::Instance->SetCounter(ProgressionKeys::CurrentLevel, 1);
  engine::Assets::Override("settings/layouts/level_1.json",
                           R"({"Bottles": [{"AssetName": "Bottle_1", "Index": 4}]})");
  // The listeners are removed first, so none of them acts on this loading.
  LevelCreator::Instance->OnFinishedLoading.Clear();
  LevelCreator::Instance->StartLoading();
  Game.RunFrames(3);
  EXPECT_FALSE(LevelCreator::Instance->IsLoaded);
}

TEST_F(BottleTest, AHiddenBottleAppearsWithItsMachineAndCountsOnItsOwn) {
  // The layout is set at every start, so that the reload below builds the floor from it. The side
  // bottle is listed first, yet its index puts it after the main one.
  Game.AtEveryStart([] {
    engine::Assets::Override("settings/layouts/level_0.json", R"({
      "Generators": [{"AssetName": "Machine_1", "Position": [-4, 6]}, {"AssetName": "Machine_2", "Position": [4, 8]},
                     {"AssetName": "Machine_3", "Position": [-4, 11], "BottleIndex": 1}, {"AssetName": "Machine_4"}],
      "Bottles": [{"AssetName": "factory/SideBottle", "Index": 1},
                  {"AssetName": "Bottle_0", "ShouldAlwaysShow": true}]})");
  });
  Reload();
  const auto side = LevelCreator::Instance->GetBottleManagerForIndex(1);
  EXPECT_EQ(side->PreviousBottle, Bottle());
  EXPECT_FALSE(side->Object().ActiveSelf());

  // Unlocking generator_2 already shows the side bottle, although generator_3, which drops into
  // it, is unlocked only later.
  Generators()->UnlockGenerator("generator_2", true);
  EXPECT_TRUE(side->Object().ActiveSelf());
  EXPECT_FLOAT_EQ(side->Object().Get<Bottleneck>()->neckWidth, 0.7f);

  Generators()->UnlockGenerator("generator_3", true);
  WaitForPiece("generator_3");
  EXPECT_TRUE(GlimmetMachinesManager::Instance->DropGlimmetFromManualMachine("generator_3"));
  EXPECT_EQ(side->CurrentAmountDropsInBottle(), 1);
  EXPECT_EQ(InBottle(), 0);
}

TEST_F(BottleTest, AGateClosesOnceAfterItsFirstPress) {
  EnterLevel(3);
  const auto gate = engine::Scenes::FindFirst<Gate>();
  const auto bar = gate->Object().Get<engine::BoxCollider>();
  TapOn(gate);
  Game.RunSeconds(gate->OpenDuration / 2);
  // A press while the gate is open must not start its time anew: the bar is back one OpenDuration
  // after the first press, with 0.1 to spare.
  gate->OnColliderPress();
  EXPECT_FALSE(bar->Enabled());
  Game.RunSeconds(gate->OpenDuration / 2 + 0.1);
  EXPECT_TRUE(bar->Enabled());
}

TEST_F(BottleTest, AWallBreaksAtItsLastTapAndItsPiecesAreNotCounted) {
  EnterLevel(5);
  const auto wall = engine::Scenes::FindFirst<GlimmetWall>();
  // This stops one tap short of the last, so the wall must still stand after it.
  for (int tap = 1; tap < wall->TapsToBreak; ++tap) TapOn(wall);
  EXPECT_TRUE(wall->Object().Get<engine::BoxCollider>()->Enabled());
  TapOn(wall);
  Game.RunSeconds(12);
  // The wall's pieces pay one point each when they are eaten, but the bottle's count leaves them
  // out, so they take no room in it.
  EXPECT_EQ(Points(), wall->AmountGlimmetToSpawn);
  EXPECT_EQ(InBottle(), 0);
}

TEST_F(BottleTest, HatsMoveAPieceAndBumpersKickIt) {
  const auto dropOnto = [](const engine::SceneObject& obstacle) {
    Pour(1);
    const auto drop = Bottle()->Object().GetInChildren<Drop>();
    drop->Object().SetWorldPosition(obstacle.WorldPosition() + engine::Vec3(0, 1));
    return drop;
  };
  EnterLevel(4);
  auto drop = dropOnto(*engine::Scenes::Find("HatIn_2"));
  const auto exit = engine::Scenes::Find("HatOut_2");
  EXPECT_TRUE(Game.RunUntil(
      [&] { return engine::Distance(drop->Object().WorldPosition(), exit->WorldPosition()) < 0.2f; }, 1));

  EnterLevel(1);
  // The piece is fetched anew because entering a level builds another floor. It starts above the
  // bumper and falls, so an upward speed can only come from a kick.
  drop = dropOnto(engine::Scenes::FindFirst<Bumper>()->Object());
  EXPECT_TRUE(Game.RunUntil([&] { return drop->GetDropVelocity().Y > 2; }, 1));
}

// The last level's bottle holds every kind of obstacle. Each machine works by itself, and the second hour
// pays as well as the first.
TEST_F(BottleTest, AnUnattendedFloorKeepsEarningForHours) {
  EnterLevel(9);
  const GeneratorList generators = Generators()->GetGenerators();
  for (const auto& generator : generators) State(generator->Name).WaitForCollection = false;
  Own(static_cast<int>(generators.size()));
  int eaten = 0;
  GlimmetGenerator::OnGlimmetEaten.Add(&Listener, [&] { ++eaten; });
  // A floor that jams does so within minutes: the pieces pile up until the bottle is full. One that eats as
  // much in a second span as in the first, and holds no more at its end, goes on so for hours.
  constexpr double Span = 300;
  Game.RunSeconds(Span);
  // The counter goes back to 0 here, so that the second span is counted by itself.
  const int first = std::exchange(eaten, 0);
  const int held = InBottle();
  Game.RunSeconds(Span);
  // This asks for more than 1000 pieces an hour, which is about 83 in a span of 300 seconds.
  EXPECT_GT(first, 1000 * Span / 3600);
  EXPECT_GE(eaten, first * 0.95) << "the first span ate " << first;
  // The pile's count wanders by a few pieces from moment to moment; a jam grows it towards the bottle's size.
  EXPECT_LE(InBottle(), std::max(held, 10) * 1.5) << "held " << held;
  EXPECT_LT(InBottle(), Bottle()->CurrentBottleSize());
}

// Runs the flooding test once for each level number it is given.
class EveryBottleTest : public FloorFixture, public testing::WithParamInterface<int> {};

// Pieces come faster than the neck lets them out, from the pipes and from above, and nobody taps.
TEST_P(EveryBottleTest, NeverJamsOrLeaksUnattended) {
  EnterLevel(GetParam());
  const GeneratorList generators = Generators()->GetGenerators();
  ASSERT_EQ(LevelCreator::Instance->Layout->Generators.size(), generators.size() + 1);
  for (const auto& generator : generators) State(generator->Name).WaitForCollection = false;
  Own(static_cast<int>(generators.size()));

  // As hard as a skill throws.
  for (const auto& pipe : engine::Scenes::FindAll<Pipe>()) pipe->powerSpawn *= 5;
  int eaten = 0;
  GlimmetGenerator::OnGlimmetEaten.Add(&Listener, [&] { ++eaten; });
  for (int round = 0; round < 6; ++round) {
    if (round == 2) Rage::Instance->GoRage();
    Pour(1000);
    // The count starts again after each pour, so every round has to show a flow of its own and an
    // early one cannot hide a later jam.
    eaten = 0;
    Game.RunSeconds(8);
    ASSERT_GT(eaten, 3) << "round " << round;
    for (const auto& drop : engine::Scenes::FindAll<Drop>()) {
      const engine::Vec3 place = drop->Object().WorldPosition();
      // A piece beyond these bounds has got out through a wall or the bottom.
      ASSERT_TRUE(std::abs(place.X) < 2.2f && place.Y > 0) << place.X << ", " << place.Y;
    }
  }

  // With the machines stopped the bottle has to run down. Fewer than five may stay, as the eater
  // does not free a jam of four.
  for (const auto& generator : generators) Generators()->DeautomateCollection(generator->Name);
  EXPECT_TRUE(Game.RunUntil([] { return InBottle() < 5; }, 90)) << InBottle() << " pieces are stuck";
}

// The numbers of the levels that the game ships, so that a new level is flooded too.
std::vector<int> ShippedLevels() {
  // The file holds one entry per level, so the length of its list gives the numbers: 10 entries
  // give 0 to 9.
  const auto file = engine::ReadFile(support::TestsFolder() + "/../content/config/progression.json");
  std::vector<int> levels(engine::ParseJson(file.Bytes).Items().size());
  std::iota(levels.begin(), levels.end(), 0);
  return levels;
}

// The levels are read while the tests are being registered, before any fixture exists, so
// ShippedLevels must do without a running game.
INSTANTIATE_TEST_SUITE_P(Levels, EveryBottleTest, testing::ValuesIn(ShippedLevels()));

}  // namespace
}  // namespace moonmill
