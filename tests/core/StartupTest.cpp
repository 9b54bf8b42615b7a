/*
 * These tests run a startup loader over small fake steps and compare the order of what it
 * announces. The listeners write finished, failed and stalled steps, scene names and the final end
 * into one list, so a single comparison covers both order and repeats. Steps are put on the
 * loader's list before frames run, which leaves a test time to change their dependencies or work.
 * Time is advanced by the test itself.
 */
#include "core/CoreTest.h"
#include "core/scenes/DunmoreSceneManager.h"
#include "core/startup/DependencyManager.h"

namespace moonmill {
namespace {

// A step reports success as soon as it is started unless Work is replaced.
struct Step : ILoadable {
  std::function<void(Step&)> Work = [](Step& step) { step.FinishedLoading(true); };
  bool Deliberate = false;

  void StartLoading() override { Work(*this); }
  bool WaitsOnPurpose() const override { return Deliberate; }
};

class StartupTest : public CoreTest {
 protected:
  StartupTest() {
    DependencyManager::OnSomethingFinished.Add(&Listener,
                                               [this](const std::string& id) { Heard.push_back(id); });
    DependencyManager::OnSomethingFailed.Add(
        &Listener, [this](const std::string& id) { Heard.push_back("failed " + id); });
    DependencyManager::OnSomethingStalled.Add(
        &Listener, [this](const std::string& id) { Heard.push_back("stalled " + id); });
    DependencyManager::OnEverythingLoaded.Add(&Listener, [this] { Heard.push_back("all"); });
  }

  engine::Ref<Step> Quick(const std::string& id) {
    const auto step = Make<Step>(id);
    Loader->ThingsToLoad.push_back(step);
    return step;
  }
  engine::Ref<Step> Slow(const std::string& id) {
    const auto step = Quick(id);
    // This step never reports by itself, so it holds its slot until the test calls
    // FinishedLoading.
    step->Work = [](Step&) {};
    return step;
  }

  engine::Ref<DependencyManager> Loader = Make<DependencyManager>();
};

TEST_F(StartupTest, FollowsDependenciesAndTriggersAndCompletesOnce) {
  Quick("late")->Dependencies = {"first"};
  const auto first = Quick("first");
  // "triggered" is not on the loader's list and is reached only through "first"; "listed" is
  // reached both ways and must still run once.
  first->Triggers = {Make<Step>("triggered"), Quick("listed")};
  RunFrames();
  EXPECT_THAT(Heard, ElementsAre("first", "late", "listed", "triggered", "all"));
  EXPECT_EQ(Loader->PercentageLoaded(), 1);
}

TEST_F(StartupTest, RunsNoMoreStepsAtOnceThanAllowed) {
  Loader->ThingsToLoadAtTheSameTime = 2;
  const auto a = Slow("a"), b = Slow("b"), c = Slow("c");
  RunFrames();
  EXPECT_TRUE(a->IsLoading && b->IsLoading && !c->IsLoading);
  b->FinishedLoading(true);
  // The repeated report must not count again: progress stays at 1 of 3, not 2 of 3. The first
  // report already starts c, with no frame in between.
  b->FinishedLoading(true);
  EXPECT_TRUE(c->IsLoading);
  EXPECT_FLOAT_EQ(Loader->PercentageLoaded(), 1.0f / 3);
}

TEST_F(StartupTest, AStepThatThrowsFailsAndKeepsItsSlot) {
  ExpectError("no such thing");
  ExpectError("broken failed");
  Quick("broken")->Work = [](Step&) { throw std::runtime_error("no such thing"); };
  // This step would report at once if started, so its absence from the list shows that the failed
  // step's slot is not given on.
  Quick("next");
  RunSeconds(40);
  EXPECT_THAT(Heard, ElementsAre("failed broken"));
}

TEST_F(StartupTest, NamesTheStepThatStallsButMayStillFinish) {
  ExpectError("silent has not reported");
  const auto silent = Slow("silent");
  RunSeconds(20);
  // The jump of 600 seconds must not count as waiting: only 20 + 9 = 29 seconds have been run when
  // the list is checked, and no stall is named. The 40 seconds after that do bring one.
  Clock->Advance(600);
  RunSeconds(9);
  EXPECT_THAT(Heard, IsEmpty());
  RunSeconds(40);
  // A stall is only a notice; a late report is still accepted and completes the load.
  silent->FinishedLoading(true);
  EXPECT_THAT(Heard, ElementsAre("stalled silent", "silent", "all"));
}

TEST_F(StartupTest, ADeliberateWaitIsNoStall) {
  Slow("update")->Deliberate = true;
  RunSeconds(40);
  EXPECT_THAT(Heard, IsEmpty());
}

TEST_F(StartupTest, StartsTheSceneChangeBeforeAnnouncingTheEndAndMaySurviveIt) {
  AddScene("Next");
  SceneEvents::OnStartLoadingScene.Add(&Listener, [this](const std::string& name) { Heard.push_back(name); });
  Loader->SceneToLoad = "Next";
  Loader->ShouldntDestroyOnLoad = true;
  const auto step = Quick("step");
  RunFrames(4);
  EXPECT_THAT(Heard, ElementsAre("step", "Next", "all"));
  // The loader outlives the scene change, while the step goes with the old scene and its reference
  // turns empty.
  EXPECT_TRUE(Loader && !step);
}

TEST_F(StartupTest, TheContentCheckFindsWhatCouldNeverLoad) {
  Quick("a")->Dependencies = {"missing"};
  // A second step with the same id is a problem of its own, found by Check without running a
  // frame.
  Quick("a");
  std::vector<std::string> problems;
  Loader->Check(problems);
  EXPECT_THAT(problems, ElementsAre("Two steps are called a", "a waits for missing, which never loads"));
}

TEST_F(StartupTest, TheNewestSingletonIsTheInstance) {
  const auto newer = Make<DependencyManager>();
  // Removing the older loader must not clear Instance, which already points to the newer one.
  // Removing the newer leaves none. Neither had steps, and neither announces an end.
  engine::Destroy(Loader->Object());
  RunFrames();
  EXPECT_EQ(DependencyManager::Instance, newer);
  engine::Destroy(newer->Object());
  RunFrames();
  EXPECT_FALSE(DependencyManager::Instance);
  EXPECT_THAT(Heard, IsEmpty());
}

}  // namespace
}  // namespace moonmill
