/*
 * Starts the game for a test, takes it past the first task and into the workshop, and offers
 * helpers to own machines, earn from them and fill the bottle. SetUp boots and goes on through
 * EnterLevel to Reload, and Own ends in the same Reload. What the restarted game should know is
 * therefore written before it, and managers are fetched again after it.
 */
#pragma once

#include "data/player/PlayerManager.h"
#include "factory/bottles/BottleManager.h"
#include "factory/bottles/BottleManagerSingleton.h"
#include "factory/generators/GlimmetGeneratorManager.h"
#include "factory/idle/IdleUserManager.h"
#include "factory/idle/IdleUserModel.h"
#include "factory/idle/ResourceManager.h"
#include "factory/machines/Drop.h"
#include "factory/machines/GlimmetMachinesManager.h"
#include "progression/ProgressionKeys.h"
#include "shell/navigation/GameStateManager.h"
#include "support/GameTest.h"

namespace moonmill {

// The real factory scene, past its tutorials.
class FloorFixture : public support::GameTest {
 protected:
  static constexpr const char* First = "generator_1";

  void SetUp() override {
    Boot();
    EnterLevel(0);
  }

  void EnterLevel(int level) {
    PlayerManager::Instance->SetCounter(ProgressionKeys::CurrentLevel, level);
    // At 0 completed tasks a full meter would not start a frenzy.
    PlayerManager::Instance->SetCounter(ProgressionKeys::TasksCompletedEver, 1);
    Reload();
  }

  void Reload() {
    Restart();
    GameStateManager::Instance->ChangeGameState(GameState::WORKSHOP);
    Game.RunSeconds(1);
  }

  // Owns the first so many machines, with no dialog in the way.
  void Own(int machines) {
    // Written straight into the state, with no charge. Machines past the count stay as they are,
    // and at() throws for a count beyond the list.
    for (int index = 0; index < machines; ++index)
      State(Generators()->GetGenerators().at(index)->Name).Amount = 1;
    Reload();
  }

  // ASSERT_TRUE needs a void function and leaves just this helper, so a test whose wait runs out
  // goes on to its next line.
  void WaitForPiece(const std::string& name = First) {
    ASSERT_TRUE(Game.RunUntil([&] { return Generators()->HasGeneratorDropInQueue(name); }, 120));
  }

  // Pushes the next piece of the first machine, and gives what it paid.
  double EarnOnePiece() {
    WaitForPiece();
    // Read after the wait, so that nothing paid during it counts. The piece is taken as paid once
    // the bottle is empty, and other income up to then would be counted with it.
    const double before = Points();
    EXPECT_TRUE(GlimmetMachinesManager::Instance->DropGlimmetFromManualMachine(First));
    EXPECT_TRUE(Game.RunUntil([] { return InBottle() == 0; }, 10));
    return Points() - before;
  }

  static int Pour(int amount, double price = 1) {
    return Bottle()->AddGlimmetToBottle(Drop::DefaultName, amount, price, "Test");
  }

  static engine::Ref<GlimmetGeneratorManager> Generators() { return GlimmetGeneratorManager::Current(); }
  static GeneratorUserModel& State(const std::string& name) {
    return *IdleUserManager::Instance->GetGeneratorFromUser(name);
  }
  static engine::Ref<BottleManager> Bottle() { return BottleManagerSingleton::Instance->bottleManager; }
  static int InBottle() { return Bottle()->CurrentAmountDropsInBottle(); }
  static double Points() { return ResourceManager::Instance->GetResourceAmount(ResourceManager::POINTS); }
};

}  // namespace moonmill
