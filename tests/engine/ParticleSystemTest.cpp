/*
 * Plays effects described in JSON through simulated time and counts the living particles, covering
 * one-shot bursts with a child system and a steady loop under pause, changed settings and
 * deactivation.
 */
#include "engine/particles/ParticleSystem.h"

#include <gtest/gtest.h>

#include "support/EngineTest.h"

namespace engine {
namespace {

using ParticleSystemTest = support::EngineTest;

TEST_F(ParticleSystemTest, BurstsOnceAPlayWithItsChildren) {
  const auto effect = Spawn(R"({
    "Components": [{"$type": "ParticleSystem", "PlayOnEnable": false, "Duration": 0.5, "Bursts": [{"Count": 5}]}],
    "Children": [{"Name": "Late", "Components": [
      {"$type": "ParticleSystem", "PlayOnEnable": false, "MaxParticles": 3, "Bursts": [{"Time": 0.4, "Count": 9}]}]}]})");
  const auto early = effect->Get<ParticleSystem>();
  const auto late = effect->Find("Late")->Get<ParticleSystem>();
  for (int play = 0; play < 2; ++play) {
    // Shows in the first round that nothing starts unasked, and in the second gives the last
    // play's particles time to die.
    RunSeconds(2);
    EXPECT_TRUE(early->Particles().empty());
    early->Play();
    RunSeconds(0.3);
    EXPECT_TRUE(late->Particles().empty());
    // Now 0.7 seconds in: the child's burst at 0.4 has fired, cut from 9 to its maximum of 3, and
    // the parent's 0.5 seconds are over.
    RunSeconds(0.4);
    EXPECT_EQ(early->Particles().size(), 5u);
    EXPECT_EQ(late->Particles().size(), 3u);
    EXPECT_FALSE(early->IsEmitting());
  }
}

TEST_F(ParticleSystemTest, ALoopHoldsItsRateUntilPausedFadedOrDisabled) {
  const auto system = Spawn(R"({"Components": [
    {"$type": "ParticleSystem", "Loop": true, "Prewarm": true, "Rate": 10, "StartLifetime": 2}]})")
                          ->Get<ParticleSystem>();
  const auto count = [&] { return static_cast<double>(system->Particles().size()); };
  // Ten a second living two seconds make 20, there from the start through prewarming; one may be
  // just arriving or leaving.
  EXPECT_NEAR(count(), 20, 1);
  RunSeconds(5);
  EXPECT_NEAR(count(), 20, 1);

  system->Pause();
  const float age = system->Particles().front().Age;
  RunSeconds(3);
  EXPECT_EQ(system->Particles().front().Age, age);
  system->Play();

  system->Settings.StartLifetime = 0;
  // New particles now die at once, while older ones keep their two seconds, so 2.1 outlasts them.
  RunSeconds(2.1);
  EXPECT_EQ(count(), 0);
  system->Settings.StartLifetime = 2;
  RunSeconds(1);
  EXPECT_NEAR(count(), 10, 1);
  system->Object().SetActive(false);
  // Shorter than the two-second lifetime, so the count reaches zero only if deactivation clears
  // the particles.
  RunSeconds(1);
  EXPECT_EQ(count(), 0);
}

}  // namespace
}  // namespace engine
