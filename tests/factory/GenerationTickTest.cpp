/*
 * Drives a tick of its own over one generator and counts the dust it makes. One unit yields 2 dust
 * every 10 seconds, so an expected amount is the number of whole cycles times 2. StartTick marks
 * the generator, replaces its state and loads the tick. Time then comes from direct calls, from
 * frames, from an absence or from time travel.
 */
#include "EconomyTest.h"
#include "data/player/PlayerManager.h"
#include "factory/tick/ResourceGenerationManager.h"

namespace moonmill {
namespace {

class GenerationTickTest : public EconomyTest {
 public:
  // Ticks a generator that is not on the floor and makes "dust".
  ResourceGenerationManager& StartTick(bool waitForGeneration, bool waitForCollection) {
    Config("generator_4").Tag = "ticked";
    Config("generator_4").ResourceGenerated = "dust";
    // Assigning the whole state clears what an earlier case left, such as its production time.
    State("generator_4") = {.Amount = 1,
                            .WaitForGeneration = waitForGeneration,
                            .WaitForCollection = waitForCollection,
                            .GenerationState = GeneratorsStates::StatesGeneration::GENERATING};
    const auto tick = engine::SceneObject::Create("Tick")->Add<ResourceGenerationManager>();
    tick->GeneratorsTag = "ticked";
    tick->StartLoading();
    return *tick;
  }
  static double Dust() { return ResourceManager::Instance->GetResourceAmount("dust"); }
};

TEST_F(GenerationTickTest, CyclesAreCreditedParkedOrStoppedByTheWaitFlags) {
  struct Case {
    bool WaitForGeneration, WaitForCollection;
    double Credited, Collected, SecondsLeft;
  };
  Boot();
  for (const Case& test : {Case{false, false, 10, 10, 5},
                           {true, false, 2, 2, 0},
                           {false, true, 0, 10, 5},
                           {true, true, 0, 2, 0}}) {
    SCOPED_TRACE(engine::Format("waits: {0} {1}", test.WaitForGeneration, test.WaitForCollection));
    ResourceManager::Instance->ModifyResource("dust", -Dust());
    ResourceGenerationManager& tick = StartTick(test.WaitForGeneration, test.WaitForCollection);
    // 25 seconds make 2 cycles and carry 5, which with the next 30 make 3 more and leave 5 again:
    // 10 dust in all. A generator that waits for generation stops after one cycle, at 2.
    tick.CalculateProduction(25);
    tick.CalculateProduction(30);
    EXPECT_EQ(Dust(), test.Credited);
    Generators().Collect("generator_4");
    // No time passes in this tick, so the 5 seconds stay as they are.
    tick.CalculateProduction(0);
    EXPECT_EQ(Dust(), test.Collected);
    EXPECT_EQ(State("generator_4").ProductionTime, test.SecondsLeft);
  }
}

TEST_F(GenerationTickTest, CatchesUpOnAbsenceThenFollowsFramesAndTimeTravel) {
  Boot();
  Game.Quit();
  Game.Clock().Advance(1002);
  Game.Start();
  Boot();
  ResourceGenerationManager& tick = StartTick(false, false);
  // Caught up while loading: 1002 seconds are 100 cycles with 2 seconds over, paid in full and not
  // cut by the offline ratio of 0.5.
  EXPECT_EQ(Dust(), 200);
  Game.RunSeconds(10);
  EXPECT_EQ(Dust(), 202);
  EXPECT_EQ(tick.GetGenerationPerSecond(), 0.2);
  PlayerManager::Instance->AddTimeTravel(100);
  EXPECT_EQ(Dust(), 222);
}

}  // namespace
}  // namespace moonmill
