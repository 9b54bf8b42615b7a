/*
 * Checks how newly unlocked workers appear on their machines after the reveal panel closes. Grant
 * hands out cards, raising OnRevealClosed sets the waiting shows going, and a driver script waits
 * for the machine skins to change. Other tests cover a worker with no registered show and the
 * start of the floating text.
 */
#include "shell/screen/UIBlocker.h"
#include "shop/reveal/GlimmetRevealPanel.h"
#include "workers/WorkersFixture.h"
#include "workers/floor/PockleUnlockedFloatingTextHandler.h"
#include "workers/floor/PockleUnlockedGeneratorAnimation.h"

namespace moonmill {
namespace {

using Arrivals = WorkersFixture;

TEST_F(Arrivals, WorkersArriveOneAfterAnotherAndOnlyOnce) {
  Own(Second);
  int completions = 0;
  PockleUnlockedGeneratorAnimation::OnAnimationComplete.Add(&Listener, [&] { ++completions; });
  Grant("pockle_7");
  Grant("pockle_2");
  GlimmetRevealPanel::OnRevealClosed.Raise();
  // A second reveal closes while the first show is still waiting.
  Grant("pockle_3");
  // This must neither start the running shows again nor lose the new worker, so the completion
  // count below is one for the whole batch.
  GlimmetRevealPanel::OnRevealClosed.Raise();

  // The first machine has its worker while the second is still empty, which proves that the shows
  // take turns. Input stays blocked until the last one ends.
  Drive(R"(wait until /machines/generator_1/skin == "rank_1" within 2
           expect /machines/generator_2/skin == "")");
  EXPECT_TRUE(UIBlocker::Instance->Blocker->ActiveSelf());
  Drive("wait until /machines/generator_2/skin == \"rank_1\" within 3\nwait 1");
  EXPECT_FALSE(UIBlocker::Instance->Blocker->ActiveSelf());
  EXPECT_EQ(completions, 1);

  Restart();
  GlimmetRevealPanel::OnRevealClosed.Raise();
  Drive("wait 3\nexpect /machines/generator_2/skin == \"rank_1\"");
  // Playing the shows again after the restart would push the count past one.
  EXPECT_LE(completions, 1);
  // Its machine is not owned yet.
  EXPECT_TRUE(PockleUnlockedGeneratorAnimation::Instance->IsAnimationPendingForPockle("pockle_2"));
}

TEST_F(Arrivals, AMissingShowIsReportedAndCountsAsSeen) {
  Grant("pockle_1");
  // No machine has registered with this one.
  const auto shows = engine::SceneObject::Create("Shows")->Add<PockleUnlockedGeneratorAnimation>();
  Game.Log.Allow("Animation not found");
  Game.Log.Allow("already present");
  // With no show to play, the Pockle is marked as seen anyway. Marking it again by hand is
  // reported and adds no second entry, so the list holds it once.
  shows->TryRunAnimation();
  shows->SetPockleAnimationAsSeen({"pockle_1"});
  EXPECT_GE(Game.Log.Count("Animation not found"), 1);
  EXPECT_GE(Game.Log.Count("already present"), 1);
  EXPECT_EQ(Player()->GetUnlockPockleAnimationData(), Lines{"pockle_1"});
}

TEST_F(Arrivals, TheFloatingTextStartsAtItsTarget) {
  const auto handler = engine::SceneObject::Create("Container")->Add<PockleUnlockedFloatingTextHandler>();
  // The handler is wired by hand, and its container, text and key must be in place before
  // RunFloatingText.
  handler->localizationKey = "PockleBadge_New";
  handler->Container = handler->Object();
  handler->FloatingText = engine::SceneObject::Create("Text", handler->Container)->Add<GlimmetFloatingText>();
  handler->FloatingText->Text = handler->FloatingText->Object().Add<engine::Label>();
  const auto target = engine::SceneObject::Create("Target");
  target->SetPosition({3, 4, 0});
  handler->RunFloatingText(target);
  // No frame has run, so this is the starting height, before the text can drift.
  EXPECT_EQ(handler->FloatingText->Object().WorldPosition().Y, 4);
  EXPECT_EQ(handler->FloatingText->Text->Text(), "NEW");
}

}  // namespace
}  // namespace moonmill
