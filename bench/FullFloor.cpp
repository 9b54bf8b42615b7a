/*
 * Drives a real game session into a heavy, repeatable load and then keeps it there. The
 * constructor sets the progress, restarts, fills every machine, restarts again and runs frames
 * until the bottle has had time to fill. After that each `Frame` tops the bottle up before the
 * game advances. The managers are reached through their `Instance` pointers, which are used only
 * once `WaitUntilLoaded` has returned.
 */
#include "FullFloor.h"

#include "data/player/PlayerManager.h"
#include "data/transactions/GlimmetItemTransaction.h"
#include "factory/bottles/BottleManager.h"
#include "factory/bottles/BottleManagerSingleton.h"
#include "factory/generators/GeneratorManager.h"
#include "factory/idle/IdleUserManager.h"
#include "factory/idle/IdleUserModel.h"
#include "factory/machines/Drop.h"
#include "progression/ProgressionKeys.h"
#include "shell/navigation/GameStateManager.h"
#include "tutorials/TutorialsManager.h"
#include "workers/PocklesManager.h"

namespace bench {
namespace {

using namespace moonmill;

constexpr int LastLevel = 9;
constexpr int UnitsOfEachMachine = 330;
// Left empty, so that the machines get their turn.
constexpr int PlacesForMachines = 2;
constexpr int SettlingFrames = 600;

// Looked up at each call, so that no reference is held across a `Restart`, which quits the game
// and starts it again.
BottleManager& Bottle() { return *BottleManagerSingleton::Instance->bottleManager; }

}  // namespace

FullFloor::FullFloor(const std::string& dataFolder, double now)
    : Game({.DataFolder = dataFolder, .Now = now, .SkipTutorials = true}) {
  WaitUntilLoaded();
  // Level and tutorials are set before the first restart, so that the generators below are read
  // from a game that has started with them.
  PlayerManager::Instance->SetCounter(ProgressionKeys::CurrentLevel, LastLevel);
  PlayerManager::Instance->SetCounter(ProgressionKeys::TasksCompletedEver, 1);
  for (const auto& tutorial : TutorialsManager::Instance->Tutorials)
    TutorialsManager::Instance->SkipTutorial(tutorial.TutorialId);
  Restart();
  for (const auto& generator : GeneratorManager::Instance->GetGenerators()) {
    const auto state = IdleUserManager::Instance->GetGeneratorFromUser(generator->Name);
    state->Amount = UnitsOfEachMachine;
    state->WaitForCollection = false;
    const std::string pockle = PocklesManager::Instance->GetPockleForGeneratorAtIndex(generator->Name, 0);
    GlimmetItemTransaction(pockle, 1, true).ApplyTransaction("", false);
  }
  Restart();
  // Set after the last restart, on the bottle that the frames will use.
  Bottle().SetBottleCapacity(Pieces);
  // `Frame` makes at most one call to add a piece, so a bottle filled one by one needs some 148 of
  // these 600 frames, and the rest let the pile settle.
  for (int frame = 0; frame < SettlingFrames; ++frame) Frame();
}

void FullFloor::Frame() {
  // The limit is 150 - 2 = 148: at 147 pieces one more is asked for, at 148 none.
  if (PiecesInBottle() < Pieces - PlacesForMachines)
    Bottle().AddGlimmetToBottle(Drop::DefaultName, 1, 1, "Bench");
  Game.RunFrames();
}

int FullFloor::PiecesInBottle() const { return Bottle().CurrentAmountDropsInBottle(); }

void FullFloor::WaitUntilLoaded() {
  // A game that is not loaded within the limit throws. From the constructor this means that no
  // floor comes into being.
  if (!Game.RunUntil([this] { return Game.Loaded(); }, 30)) throw drive::Failure("the game did not load");
}

// The wait has to come before the change of state, which needs the loaded game's manager. The
// second of play at the end lets the workshop get going before the caller goes on.
void FullFloor::Restart() {
  Game.Quit();
  Game.Start();
  WaitUntilLoaded();
  GameStateManager::Instance->ChangeGameState(GameState::WORKSHOP);
  Game.RunSeconds(1);
}

}  // namespace bench
