/*
 * Runs the game and checks how a piece travels from a machine through the queue into the bottle,
 * and when it turns into points. The tests lean on the fixture's helpers and reach the managers
 * through their global instances. Order matters: a machine has to hold a piece before the bottle
 * is closed or a bonus changes, because that waiting piece is what the test follows.
 */
#include "core/modifiers/GameplayModifiersManager.h"
#include "core/modifiers/GeneratorMultipliers.h"
#include "drive/Finger.h"
#include "engine/scene/Scenes.h"
#include "factory/FloorFixture.h"
#include "factory/controls/GlimmetGameplayGridItem.h"
#include "factory/machines/GlimmetGenerator.h"
#include "factory/machines/SpawnBoxesInMachine.h"
#include "shell/screen/PoolInstances.h"

namespace moonmill {
namespace {

using MachinesTest = FloorFixture;

TEST_F(MachinesTest, ANewPlayerOwnsOneMachineAndEachPurchaseStandsTheNext) {
  EXPECT_EQ(Points(), 0) << "no piece pays at loading";
  EXPECT_EQ(Generators()->GetGeneratorAmount(First), 1);
  EXPECT_TRUE(Generators()->GetInstantiatedGlimmetGenerator("generator_2"));
  EXPECT_FALSE(Generators()->GetInstantiatedGlimmetGenerator("generator_3"));
  EXPECT_FALSE(Generators()->IsLeftOriented("generator_2"));

  for (const char* name : {"generator_2", "generator_3", "generator_4"}) {
    EXPECT_FALSE(engine::Scenes::Find("TeaserGenerator_Left"));
    Generators()->UnlockGenerator(name, true);
  }
  Game.RunSeconds(1.5);
  EXPECT_TRUE(engine::Scenes::Find("TeaserGenerator_Left"));
  EXPECT_EQ(Generators()->GetGeneratorUnlockedInPosition(1), "generator_3");
  EXPECT_EQ(Generators()->GetGeneratorUnlockedInPosition(4), "");

  int capacity = 0;
  ASSERT_TRUE(Generators()->GetGeneratorBottleCapacityValue("generator_4", capacity));
  // Four machines stand now, so the bottle has the size given for generator_4, and its top and tap
  // take the fourth height, index 3.
  EXPECT_EQ(Bottle()->CurrentBottleSize(), capacity);
  EXPECT_FLOAT_EQ(Bottle()->BottleTop->Position().Y, Bottle()->YPositions[3]);
  EXPECT_FLOAT_EQ(Bottle()->TapCollider->Size().Y, Bottle()->YPositions[3]);
}

TEST_F(MachinesTest, AMachineHoldsOnePieceWhichKeepsItsPriceWhenABonusComesOrGoes) {
  int made = 0;
  GlimmetGenerator::OnGlimmetGenerated.Add(&Listener, [&] { ++made; });
  const double price = EarnOnePiece();
  ASSERT_GT(price, 0);
  // Pieces made while earning the price don't count; from here on an uncollected piece has to keep
  // the machine from making another.
  made = 0;
  Game.RunSeconds(20);
  EXPECT_LE(made, 1);

  const auto bonus = std::make_shared<AllGeneratorBonusMultiplier>();
  bonus->Multiplier = 1e20;
  GameplayModifiersManager::Instance->ApplyGameplayModifier(bonus);
  // The piece made before the bonus is still waiting and pays the old price; the next one is the
  // first to be made under the bonus.
  EXPECT_EQ(EarnOnePiece(), price);
  EXPECT_GE(EarnOnePiece(), 1e20) << "beyond 64 bits";

  WaitForPiece();
  GameplayModifiersManager::Instance->RemoveGameplayModifier(bonus);
  EXPECT_GE(EarnOnePiece(), 1e20);
  // At least 2e20 points have been earned by now, and a double of that size moves in steps of
  // 32768, so a small price added to it would vanish.
  ResourceManager::Instance->ModifyResource(ResourceManager::POINTS, -Points());
  EXPECT_EQ(EarnOnePiece(), price);
}

TEST_F(MachinesTest, OnlyEatingPays) {
  Pour(3, 99.9);
  EXPECT_EQ(Points(), 0);
  const auto drop = Bottle()->Object().GetInChildren<Drop>();
  drop->ActiveDrop(false);
  EXPECT_FALSE(drop->Eat());
  Game.RunSeconds(5);
  // Each price loses its fraction, 99.9 to 99, and the drop that refused to be eaten pays nothing:
  // 2 * 99 = 198.
  EXPECT_EQ(Points(), 198);

  Pour(3, 1000);
  Reload();
  EXPECT_LT(Points(), 1000);
}

TEST_F(MachinesTest, TheQueueWaitsForRoomAndHoldsAMachineOnce) {
  Own(2);
  WaitForPiece();
  WaitForPiece("generator_2");
  Bottle()->SetBottleCapacity(0);
  for (const char* name : {"generator_2", First, "generator_2"}) {
    Generators()->AutomateCollection(name);
    GlimmetMachinesManager::Instance->EnqueueGenerator(name);
  }
  EXPECT_EQ(InBottle(), 0);

  // Raising the capacity serves the queue at once, without a frame. The single place goes to
  // generator_2, which came first; had its second request been kept, it would still be queued
  // here.
  Bottle()->SetBottleCapacity(1);
  EXPECT_TRUE(Generators()->HasGeneratorDropInQueue(First));
  EXPECT_FALSE(Generators()->HasGeneratorDropInQueue("generator_2"));
  Bottle()->SetBottleCapacity(10);
  EXPECT_EQ(InBottle(), 2);
}

TEST_F(MachinesTest, AMissingDropFallsBackAndWithoutTheDefaultNothingIsMade) {
  ExpectWarning("Cant find drop with name");
  // The result counts the pieces that could not be made: 0 here because the default drop steps in,
  // 4 below where the pool has no entries.
  EXPECT_EQ(Bottle()->AddGlimmetToBottle("Nonesuch", 1, 5, "Test"), 0);
  EXPECT_EQ(Game.Log.Count("Cant find drop with name Nonesuch"), 1);
  Game.RunSeconds(4);
  WaitForPiece();

  auto& entries = GameplayPoolInstance::Instance->GameplayPool->ObjectPoolAssets;
  const auto saved = std::exchange(entries, {});
  EXPECT_EQ(Pour(4), 4);
  GlimmetMachinesManager::Instance->DropGlimmetFromManualMachine(First);
  Game.RunSeconds(10);
  EXPECT_FALSE(Generators()->HasGeneratorDropInQueue(First));
  entries = saved;
  WaitForPiece();
}

TEST_F(MachinesTest, TheCollectButtonSaysWhenTheBottleIsFullAndOnlyThen) {
  WaitForPiece();
  Drive("wait 0.5\ntap Collect");
  engine::Scenes::FindFirst<GlimmetGameplayGridItem>()->PushDropIntoBottle();
  EXPECT_EQ(InBottle(), 1);
  EXPECT_FALSE(engine::Scenes::Find("FloatingFullBottle"));

  WaitForPiece();
  Bottle()->SetBottleCapacity(0);
  Drive("wait 0.5\ntap Collect\nwait 0.6");
  EXPECT_TRUE(engine::Scenes::Find("FloatingFullBottle"));
  // The refused piece isn't lost: it waits in the queue, and the button stays.
  EXPECT_TRUE(Generators()->HasGeneratorDropInQueue(First));
  EXPECT_TRUE(drive::Finger::Find("Collect"));
}

TEST_F(MachinesTest, TheConveyorCarriesItsBoxesAcrossAndBackToThePool) {
  const auto crate = engine::SceneObject::Create("Crate");
  GameplayPoolInstance::Instance->GameplayPool->AddObjectToPool(crate);
  const auto belt = engine::SceneObject::Create("Belt")->Add<SpawnBoxesInMachine>();
  // Each minimum equals its maximum, so speed and spacing are fixed and the positions below can be
  // foretold.
  engine::FromValue(
      engine::ParseJson(
          R"({"FinishLocalPosition": [2, 0], "PossibleItems": ["Crate"], "ManualBoxAmount": 2, "ManualBoxSpeedMin": 1,
      "ManualBoxSpeedMax": 1, "AutomatedBoxSpeedMin": 2, "AutomatedBoxSpeedMax": 2,
      "ManualSpawnEverySecondsMin": 1, "ManualSpawnEverySecondsMax": 1})"),
      *belt);
  belt->GeneratorManuallyActivated(First);
  Game.RunSeconds(1.5);
  ASSERT_EQ(belt->Object().ChildCount(), 2);
  EXPECT_NEAR(belt->Object().Child(1).Position().X, 1, 0.1);
  Game.RunSeconds(1.5);
  EXPECT_EQ(belt->Object().ChildCount(), 0);
}

}  // namespace
}  // namespace moonmill
