/*
 * Runs two small tutorials through the real manager and checks stage order, saved progress,
 * analytics, queued dialogs and triggers, and a separate step sequencer. The constructor registers
 * the stage prefabs, boots, and only then attaches the recorder, so the recorded events are those
 * of the test itself. Most tests drive stages with Show or Pass and then read the running stage,
 * the front panel, the saved JSON or the recorder. Restart stands for a new session that has only
 * the saved progress to go by.
 */
#include "core/analytics/AnalyticsManager.h"
#include "data/player/PlayerManager.h"
#include "support/EventRecorder.h"
#include "tutorials/TutorialLab.h"
#include "tutorials/TutorialManager.h"
#include "tutorials/stages/TutorialStageWithHighlight.h"
#include "tutorials/triggers/TutorialTrigger.h"

namespace moonmill {
namespace {

using testing::ElementsAre;

// T has the stages A, B (a milestone) and C; U, which needs T, has D and E and no milestone.
class TutorialServiceTest : public TutorialLab {
 protected:
  TutorialServiceTest() {
    for (const char* name : {"A", "B", "C"}) SetStage(name, R"("$type": "TutorialStage", "TutorialId": "T")");
    for (const char* name : {"D", "E"}) SetStage(name, R"("$type": "TutorialStage", "TutorialId": "U")");
    BootWith(R"([
      {"TutorialId": "T", "TutorialPanelsManagerId": 1, "Stages": [{"Name": "A"}, {"Name": "B", "IsMilestone": true}, {"Name": "C"}]},
      {"TutorialId": "U", "TutorialPanelsManagerId": 1, "Dependencies": ["T"],
       "Stages": [{"Name": "D", "OverridePanelManagerId": true, "OverridenPanelManagerId": 2}, {"Name": "E"}]}])");
    AnalyticsManager::Instance->AnalyticsServices.push_back(Recorder);
  }

  // Completion is raised for each stage even if Show was refused or the stage was already running,
  // which lets a test send repeats. The three frames let the manager and panel react before the
  // next stage.
  void Pass(const std::string& tutorial, std::initializer_list<const char*> stages) {
    for (const char* stage : stages) {
      Show(tutorial, stage);
      TutorialsEvents::CompleteStage(tutorial, stage);
      Game.RunFrames(3);
    }
  }
  static std::string Saved() { return PlayerManager::Instance->GetFromPlayerData("tutorial_progress"); }
  static engine::Ref<TutorialTrigger> Trigger(const std::string& rules) {
    return Spawn(R"({"Components": [{"$type": "TutorialTrigger", "TriggerModels": )" + rules + "}]}")
        ->Get<TutorialTrigger>();
  }

  std::shared_ptr<EventRecorder> Recorder = std::make_shared<EventRecorder>();
};

TEST_F(TutorialServiceTest, StagesRunInOrderOnceAndReport) {
  // All three are refused: B is not the first stage of T, U still waits for T, and "nobody" is not
  // in the list.
  for (const auto& [tutorial, stage] : {std::pair{"T", "B"}, {"U", "D"}, {"nobody", "A"}})
    Show(tutorial, stage);
  EXPECT_FALSE(Tutorials().IsAnyTutorialRunning());

  Show("T", "A");
  // A is already running, so these repeats of its start and completion must change nothing. Its
  // panel stays in front until B takes over.
  Pass("T", {"A", "A"});
  EXPECT_EQ(Tutorials().StageRunning(), "A");
  EXPECT_EQ(FrontPanel(), "A");
  // A is no milestone, so passing it saves nothing.
  EXPECT_EQ(Saved(), "");
  Pass("T", {"B", "C"});
  EXPECT_EQ(FrontPanel(), "");
  EXPECT_EQ(Tutorials().TutorialRunning(), "");
  // A has one STARTED and one COMPLETED in spite of the repeats, and the checkpoint follows the
  // completion of the milestone B.
  EXPECT_THAT(
      Recorder->Events,
      ElementsAre("TutorialStarted", "TutorialAction T A 0 STARTED", "TutorialAction T A 0 COMPLETED",
                  "TutorialAction T B 1 STARTED", "TutorialAction T B 1 COMPLETED", "TutorialCheckpoint 1",
                  "TutorialAction T C 2 STARTED", "TutorialAction T C 2 COMPLETED"));
}

TEST_F(TutorialServiceTest, TheLastMilestoneCompletesItAndWhatFollowsIsNotResumed) {
  int completions = 0;
  TutorialsEvents::OnTutorialCompleted.Add(&Listener, [&] { ++completions; });
  Pass("T", {"A", "B"});
  EXPECT_TRUE(Tutorials().IsCompleted("T"));
  // T counts as completed from its last milestone on, yet the completion event is not raised while
  // C is still to come.
  EXPECT_EQ(completions, 0);
  // The saved stage is 3, one past C's index of 2, so there is no stage left to resume.
  EXPECT_EQ(Saved(), R"([{"TutorialId":"T","CurrentStage":3},{"TutorialId":"U"}])");

  Restart();
  Show("T", "C");
  EXPECT_TRUE(Tutorials().IsCompleted("T"));
  EXPECT_FALSE(Tutorials().IsAnyTutorialRunning());
}

TEST_F(TutorialServiceTest, OneWithoutMilestonesRunsAgainAndAnOverridingStageClosesItsLayer) {
  // Skipping T meets the dependency of U, without which D would be refused.
  Tutorials().SkipTutorial("T");
  EXPECT_THAT(Recorder->Events, ElementsAre("TutorialAction T A 4 SKIPPED"));
  Pass("U", {"D"});
  // With no milestone to reach, U counts as completed as soon as D is done. Finishing E takes that
  // back, which is why D can start again below.
  EXPECT_TRUE(Tutorials().IsCompleted("U"));
  // D has a panel layer of its own and must leave it empty, since E opens on a different one.
  EXPECT_FALSE(PanelManagerInstance::Instance->IsSomethingShowing());
  Pass("U", {"E"});
  EXPECT_FALSE(Tutorials().IsCompleted("U"));
  Show("U", "D");
  EXPECT_EQ(Tutorials().StageRunning(), "D");
  // U is saved without a stage although it ran to its end, so a later session starts it from D.
  EXPECT_EQ(Saved(), R"([{"TutorialId":"T","CurrentStage":4},{"TutorialId":"U"}])");
}

TEST_F(TutorialServiceTest, ASkipNamesTheStageReachedOrNoneWhereNoProgressWasSaved) {
  // Index 1 is stage B, so the skip of T names B. U has no entry here, so its skip names no stage.
  PlayerManager::Instance->SetPlayerData("tutorial_progress",
                                         std::string(R"([{"TutorialId":"T","CurrentStage":1}])"));
  Restart();
  // A new recorder attached after the restart holds just the two skips.
  const auto recorder = std::make_shared<EventRecorder>();
  AnalyticsManager::Instance->AnalyticsServices.push_back(recorder);
  Tutorials().SkipTutorial("T");
  Tutorials().SkipTutorial("U");
  EXPECT_THAT(recorder->Events,
              ElementsAre("TutorialAction T B 4 SKIPPED", "TutorialAction U null 6 SKIPPED"));
}

// A panel shown again is set up before it is activated.
TEST_F(TutorialServiceTest, AStageShownAgainInOneSceneStartsAsItDidTheFirstTime) {
  SetStage("D", R"("$type": "TutorialStageWithHighlight", "TutorialId": "U", "Parent": "BlockUI")");
  Tutorials().SkipTutorial("T");
  for (int time = 0; time < 2; ++time) {
    // Pass below shows D once more while it is still running, which has no effect, so the panel
    // examined here is the one that gets completed.
    Show("U", "D");
    const auto stage = engine::Scenes::FindFirst<TutorialStageWithHighlight>();
    ASSERT_TRUE(stage);
    EXPECT_TRUE(stage->Parent->Enabled()) << "shown " << time + 1 << " times";
    // Finishing E clears U, so the second round can start at D again in the same scene.
    Pass("U", {"D", "E"});
  }
  EXPECT_EQ(Game.Log.Count("cannot start a routine"), 0);
}

TEST_F(TutorialServiceTest, UnreadableProgressStartsAfresh) {
  PlayerManager::Instance->SetPlayerData("tutorial_progress", std::string("[{"));
  // The broken value may be reported in the log, so all messages are let through.
  Game.Log.Allow("*");
  Restart();
  Show("T", "A");
  EXPECT_EQ(FrontPanel(), "A");
}

TEST_F(TutorialServiceTest, APanelThatArrivesAfterItsTutorialEndedClosesItself) {
  // StartStage is called directly because Show would run frames and let the panel arrive before
  // the skip.
  Tutorials().StartStage("T", "A");
  Tutorials().SkipTutorial("T");
  Game.RunFrames(10);
  EXPECT_FALSE(PanelManagerInstance::Instance->IsSomethingShowing());
  // There is no STARTED event, because the stage was over before its panel came up.
  EXPECT_THAT(Recorder->Events, ElementsAre("TutorialAction T A 4 SKIPPED"));
}

TEST_F(TutorialServiceTest, QueuedDialogsWaitOutTheGapBetweenStages) {
  // The trigger starts each stage when the one before it completes, so for a moment between two
  // stages no panel may be showing. The queued dialog must not slip into that gap.
  Trigger(
      R"([{"TutorialId": "T", "StageName": "A"}, {"TutorialId": "T", "StageName": "B"}, {"TutorialId": "T", "StageName": "C"}])");
  bool opened = false;
  PanelManagerInstance::Instance->ShowWhenNothingShowing({&Listener, [&] { opened = true; }}, 0);
  for (const char* stage : {"A", "B", "C"}) {
    Game.RunSeconds(1);
    EXPECT_FALSE(opened) << stage;
    TutorialsEvents::CompleteStage("T", stage);
  }
  // Nothing follows C, so the dialog gets its turn.
  Game.RunSeconds(1);
  EXPECT_TRUE(opened);
}

TEST_F(TutorialServiceTest, ListeningRulesChainStagesAndTutorials) {
  // A starts at once, while D is refused because T is not done. B has a type that nothing fires
  // here, so it can start only by listening, which happens when A completes.
  Trigger(
      R"([{"TutorialId": "U", "StageName": "D"}, {"TutorialId": "T", "StageName": "A", "ListenForRetriggers": false},
              {"TutorialId": "T", "StageName": "B", "TriggerType": "Other"}])");
  Game.RunFrames(6);
  TutorialsEvents::CompleteStage("T", "A");
  Game.RunFrames(6);
  EXPECT_EQ(FrontPanel(), "B");
  // Disabling the trigger skips T without waiting the 9 seconds: no frame runs before the check.
  // The end of T in turn lets the first trigger, still listening, start D.
  Trigger(R"([{"TutorialId": "T", "StageName": "B", "Action": "SkipTutorial", "TriggerType": "OnDisable",
               "TriggerAfterSeconds": 9, "ListenForRetriggers": false}])")
      ->SetEnabled(false);
  EXPECT_EQ(Tutorials().StageRunning(), "D");
}

// The trigger hears retriggers from its first listening rule on, so it hears what a later rule sets off.
TEST_F(TutorialServiceTest, ARuleThatListensBeforeAnEnablingRuleHearsWhatThatRuleSetsOff) {
  Show("T", "A");
  // The second rule completes A as the trigger is enabled. The first rule already listens by then
  // and answers with B.
  Trigger(R"([{"TutorialId": "T", "StageName": "B", "TriggerType": "Other"},
              {"TutorialId": "T", "StageName": "A", "Action": "CompleteStage", "ListenForRetriggers": false}])");
  Game.RunFrames(6);
  EXPECT_EQ(FrontPanel(), "B");
}

TEST_F(TutorialServiceTest, DelaysUseRealTimeAndAnyStageStartDropsThem) {
  // With game time stopped, a delay counted in scaled seconds would never end.
  engine::Time::SetScale(0);
  Trigger(R"([{"TutorialId": "T", "StageName": "A", "TriggerAfterSeconds": 0.5, "TriggerAfterFrames": 1},
              {"TutorialId": "T", "StageName": "A", "Action": "CompleteStage", "TriggerAfterFrames": 60}])");
  // At 0.4 seconds the first rule's 0.5 is not over. Once A starts, the completion still waiting
  // for its 60 frames is dropped, so A stays in front.
  Game.RunSeconds(0.4);
  EXPECT_FALSE(Tutorials().IsAnyTutorialRunning());
  Game.RunSeconds(2);
  EXPECT_EQ(FrontPanel(), "A");
  EXPECT_FALSE(Tutorials().IsStageCompleted("T", 1));
}

TEST_F(TutorialServiceTest, APressThatLeavesTheColliderIsNoClick) {
  const auto trigger = Trigger(R"([{"TutorialId": "T", "StageName": "A", "TriggerType": "OnClick"}])");
  trigger->OnColliderPress();
  // Leaving the collider cancels the press, so the release that follows does nothing. The second
  // press and release, with no exit between, start the stage at once.
  trigger->OnColliderExit();
  trigger->OnColliderRelease();
  EXPECT_FALSE(Tutorials().IsAnyTutorialRunning());
  trigger->OnColliderPress();
  trigger->OnColliderRelease();
  EXPECT_TRUE(Tutorials().IsAnyTutorialRunning());
}

TEST_F(TutorialServiceTest, AGatedObjectOfTheSceneShowsAfterARestart) {
  // The chapters prefab is replaced for the next start, hence the restart. Prize begins inactive,
  // and Find does not return it until the component shows it.
  SetPrefab("tutorials/Chapters",
            R"({"Components": [{"$type": "EnableIfTutorialIsOver", "Target": "Prize", "TutorialName": "T"}],
                                      "Children": [{"Name": "Prize", "Active": false}]})");
  Restart();
  EXPECT_FALSE(engine::Scenes::Find("Prize"));
  Tutorials().SkipTutorial("T");
  EXPECT_TRUE(engine::Scenes::Find("Prize"));
  // No completion event comes in this run, so Prize has to be shown from the saved progress.
  Restart();
  EXPECT_TRUE(engine::Scenes::Find("Prize"));
}

TEST_F(TutorialServiceTest, TheStandAloneSequencerResumesExceptAtItsLastStep) {
  const auto make = [] {
    return Spawn(R"({"Components": [{"$type": "TutorialManager", "steps": ["a", "b", "c"]}], "Children": [
      {"Name": "a", "Active": false}, {"Name": "b", "Active": false}, {"Name": "c", "Active": false}]})")
        ->Get<TutorialManager>();
  };
  const auto shown = [](const TutorialManager& sequencer) {
    std::string names;
    // Names of all active steps are joined, so two steps shown together would also fail the
    // comparison.
    for (const auto& step : sequencer.steps) names += step->ActiveSelf() ? step->Name : "";
    return names;
  };
  // The first sequencer moves on from a to b, and the next one made takes up at b.
  make()->NewStep();
  const auto resumed = make();
  EXPECT_EQ(shown(*resumed), "b");
  resumed->NewStep();
  EXPECT_EQ(shown(*resumed), "c");
  // c has been reached, and one made at the last step is off instead of resuming. The sequencer
  // already running can still step past c, which hides them all.
  EXPECT_TRUE(make()->off);
  resumed->NewStep();
  EXPECT_EQ(shown(*resumed), "");
}

}  // namespace
}  // namespace moonmill
