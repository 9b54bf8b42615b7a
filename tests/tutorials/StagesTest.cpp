/*
 * Checks single tutorial stages in a lab game whose only tutorial, T, has the one stage S.
 * ShowStage registers the stage's JSON, boots with that tutorial and shows the stage; a test then
 * acts and asks Done. One group follows objects that a highlight lifts out of their row and puts
 * back, another gives each stage type a near miss and then the action it waits for, and the last
 * test times the exit of a character and its dialog.
 */
#include "ads/stack/AdBonusManager.h"
#include "core/panels/PanelsEvents.h"
#include "engine/ui/Image.h"
#include "factory/generators/GeneratorManager.h"
#include "factory/machines/GlimmetMachinesManager.h"
#include "progression/ProgressionManager.h"
#include "shell/navigation/GameStateManager.h"
#include "tutorials/TutorialLab.h"
#include "tutorials/highlights/HighlightUI.h"

namespace moonmill {
namespace {

class StagesTest : public TutorialLab {
 protected:
  // Shows the only stage, S, of the tutorial T.
  void ShowStage(const std::string& stage, const std::string& base = "tutorials/PointerStage") {
    // The stage argument is a run of JSON members without outer braces, which is why the id can be
    // appended after a comma. The stage is registered before the boot, and Show comes last because
    // it needs the running game.
    SetStage("S", stage + R"(, "TutorialId": "T")", base);
    BootWith(
        R"([{"TutorialId": "T", "TutorialPanelsManagerId": 1, "Stages": [{"Name": "S", "IsMilestone": true}]}])");
    Show("T", "S");
  }
  static bool Done() { return Tutorials().IsCompleted("T"); }
};

class LiftTest : public StagesTest {
 protected:
  // Spawns a row of a, b and c in which a and c answer to stage S and b does not. One second
  // outlasts the HighlightDelay of 0.5, so each test starts with a and c lifted and b alone in the
  // row.
  LiftTest() {
    ShowStage(R"("$type": "TutorialStageWithPointer", "Parent": "Shade", "HighlightDelay": 0.5)");
    // The closing brace in this fragment ends the child object that the row's text leaves open.
    const std::string answer =
        R"(, "Components": [{"$type": "TutorialHighlightItem", "TutorialId": "T", "StageName": "S"}]})";
    Row = Spawn(R"({"Children": [{"Name": "a", "Position": [30, 40], "Scale": 2)" + answer +
                    R"(, {"Name": "b"}, {"Name": "c")" + answer + "]}",
                engine::Scenes::Find("HudFront"));
    // Found before time runs on, while a is still a child of the row; once lifted it hangs
    // elsewhere.
    First = Row->Find("a");
    Game.RunSeconds(1);
  }

  static int Hands() {
    return static_cast<int>(std::ranges::count_if(
        engine::Scenes::FindAll<engine::Image>(),
        [](const auto& image) { return image->Object().Parent()->Name == "TutorialPointer"; }));
  }
  // The numbers are those that a was spawned with: x 30 within its row and scale 2. No pointer may
  // be left either.
  void ExpectFirstAtHome() {
    EXPECT_TRUE(First->Parent() == Row && First->ActiveInHierarchy());
    EXPECT_NEAR(First->Position().X, 30, 0.01);
    EXPECT_EQ(First->Scale().X, 2);
    EXPECT_EQ(Hands(), 0);
  }

  engine::Ref<engine::SceneObject> Row, First;
};

TEST_F(LiftTest, CompletionPutsBackEveryObjectAndPointerOnce) {
  // Only b is left in the row, and there is one hand for each of the two lifted objects.
  EXPECT_EQ(Row->ChildCount(), 1);
  EXPECT_EQ(Hands(), 2);
  // Moved while a is away: a must come back to x 30 inside the row, not to the place on screen
  // that it was lifted from.
  Row->SetPosition({200, 0});
  TutorialsEvents::CompleteStage("T", "S");
  ExpectFirstAtHome();
  EXPECT_EQ(Row->Child(0).Name + Row->Child(1).Name + Row->Child(2).Name, "abc");
  // Puts a at index 2, the last of three. A second restore during the next second would pull it
  // back to the front.
  First->SetAsLastSibling();
  Game.RunSeconds(1);
  EXPECT_EQ(First->SiblingIndex(), 2);
}

TEST_F(LiftTest, ASkipPutsThemBackTooAndPassesOverTheDestroyed) {
  // The lifted c shares its new parent with a, so it is looked up there and not in the row. The
  // frames let the destruction take effect before the skip restores what is left.
  engine::Destroy(First->Parent()->Find("c"));
  Game.RunFrames();
  Tutorials().SkipTutorial("T");
  Game.RunSeconds(1);
  ExpectFirstAtHome();
}

TEST_F(LiftTest, TheStandAloneOverlayStaysUntilTheLastIsRestored) {
  // Ends the stage's own highlight first, so that the overlay answers only to the calls made here.
  Tutorials().StageCompleted("T", "S");
  Game.RunSeconds(1);
  HighlightUI& lifter = *HighlightUI::Instance;
  const int first = lifter.Set(First, true), second = lifter.Set(Row->Find("b"), false);
  // Lifting an object that is already up gives its existing number, so the single Restore of first
  // below is enough to bring it home.
  EXPECT_EQ(lifter.Set(First, true), first);
  lifter.Restore(second);
  EXPECT_TRUE(lifter.Overlay->ActiveSelf());
  lifter.Restore(first);
  EXPECT_FALSE(lifter.Overlay->ActiveSelf());
  ExpectFirstAtHome();
}

// Stage starts with the quoted type name, since the test puts it straight after "$type", and may
// go on with further members. NotYet must leave the stage open; Enough runs after it in the same
// game, so the two add up.
struct Awaited {
  std::string Stage;
  std::function<void(drive::Session&)> NotYet, Enough;
};

class AwaitedActionTest : public StagesTest, public testing::WithParamInterface<Awaited> {};

TEST_P(AwaitedActionTest, OnlyItsOwnActionCompletesTheStage) {
  ShowStage(R"("Parent": "Shade", "$type": )" + GetParam().Stage);
  GetParam().NotYet(Game);
  EXPECT_FALSE(Done());
  GetParam().Enough(Game);
  EXPECT_TRUE(Done());
}

void Push(const std::string& generator) {
  GlimmetMachinesManager::OnManualGenerationPressed.Raise(generator);
}
void GoTo(GameState screen) { GameStateManager::OnGameStateChanged.Raise(screen); }
void Buy(int units) { GeneratorManager::Instance->PurchaseGenerator("generator_1", units, true); }

// In the first case y is ignored and x counts once, then the second x makes the two taps asked
// for. The purchases of 2 and 3 units add up to the target of 5. The button stage is never
// pressed: 3.5 seconds stay under its limit of 4, and 0.6 more make 4.1. The last two cases swap
// their events, so each stage is shown to ignore the other's.
INSTANTIATE_TEST_SUITE_P(
    Stages, AwaitedActionTest,
    testing::Values(
        Awaited{R"("TutorialTapGenerator", "GeneratorName": "x", "AmountTaps": 2)",
                [](auto&) { Push("y"), Push("x"); }, [](auto&) { Push("x"); }},
        Awaited{R"("TutorialUpgradeGenerator", "GeneratorName": "generator_1", "TargetLevel": 5)",
                [](auto&) { Buy(2); }, [](auto&) { Buy(3); }},
        Awaited{R"("TutorialAutomateGenerator", "GeneratorName": "generator_1")",
                [](auto&) { GeneratorManager::OnAutomateCollection.Raise("other"); },
                [](auto&) { GeneratorManager::Instance->AutomateCollection("generator_1"); }},
        Awaited{R"("TutorialShowShopTab", "ShowStatus": false)", [](auto&) { GoTo(GameState::SHOP); },
                [](auto&) { GoTo(GameState::WORKSHOP); }},
        Awaited{R"("TutorialOpenPanel", "PanelName": "HelpDialog")",
                [](auto& game) { PanelsEvents::ShowPanel("HelpDialog"), game.RunFrames(3); },
                [](auto& game) { game.RunSeconds(1); }},
        Awaited{R"("TutorialPressButton", "Content": "Caption", "MaxStayTime": 4, "PanelManagerId": 1)",
                [](auto& game) { game.RunSeconds(3.5); }, [](auto& game) { game.RunSeconds(0.6); }},
        Awaited{R"("TutorialCollectMilestone")", [](auto&) { AdBonusManager::OnAdStacked.Raise(); },
                [](auto&) { ProgressionManager::OnMilestoneClaimed.Raise(); }},
        Awaited{R"("TutorialWatchAdBonus")", [](auto&) { ProgressionManager::OnMilestoneClaimed.Raise(); },
                [](auto&) { AdBonusManager::OnAdStacked.Raise(); }}));

TEST_F(StagesTest, ACharacterStageCompletesOnlyAfterTheDialogAndThenTheCharacterHaveLeft) {
  // The prefabs are replaced before ShowStage, which boots the game.
  SetPrefab(
      "Owl",
      R"({"Components": [{"$type": "TutorialCharacterSpine", "HiddenAnchorPos": [-900, 0], "ShowAnimationTime": 0.5}]})");
  SetPrefab("Hoot", R"({"Prefab": "ui/Bubble", "Scale": 0,
    "Components": [{"$type": "TutorialDialog", "Text": "Label", "Tip": "Tail", "NextButton": "Next", "AnimationTime": 0.5}],
    "Children": [{"Name": "Next", "Size": [200, 200], "Components": [{"$type": "Image"}, {"$type": "TutorialTrigger"}]}]})");
  SetPrefab(
      "tutorials/Chapters",
      R"({"Components": [{"$type": "Canvas", "SortingOrder": 130}, {"$type": "TutorialCharacterManager", "Pool": "."},
    {"$type": "ObjectPool", "ObjectPoolAssets": [{"AssetReference": "Owl"}, {"AssetReference": "Hoot"}]}]})");
  ShowStage(
      R"("$type": "TutorialStageWithCharacter", "CharacterName": "Owl", "DialogPrefabName": "Hoot", "NextButtonDelay": 1,
    "LocalizationKey": "Quicktip_4", "ShowCharacterAtBeginning": true, "HideCharacterAtEnd": true, "HideSequential": true)",
      "tutorials/Stage");
  Game.RunSeconds(1.5);
  EXPECT_FALSE(engine::Scenes::Find("Next"));
  // Dialog and character each take 0.5 seconds to leave, one after the other. At 0.7 seconds after
  // the tap the dialog is gone but the character is still on its way out; at 1.2 both have left
  // and the stage is complete.
  Drive("wait 1\ntap Next\nwait 0.7");
  EXPECT_FALSE(Done() || engine::Scenes::Find("Hoot"));
  Game.RunSeconds(0.5);
  EXPECT_TRUE(Done() && !engine::Scenes::Find("Owl"));
}

}  // namespace
}  // namespace moonmill
