/*
 * Drives a reveal panel through its whole chain of steps and checks what its containers show at
 * chosen moments. SetUp builds the panel from JSON prefabs and a transaction result with another
 * nested inside it. Both tests hand that result to RevealPanel, after which the handler runs its
 * listed behaviors in order as game time passes. The timings in the prefab and the RunSeconds
 * calls in the tests belong together: a change to one moves the moment at which the other looks.
 */
#include "engine/ui/CanvasGroup.h"
#include "shop/RewardsFixture.h"
#include "shop/sequence/ScaleRectTransformWithTween.h"
#include "shop/sequence/ShowGridItemsOneByOneByScaling.h"
#include "shop/sequence/ShowGridItemsSummary.h"

namespace moonmill {
namespace {

class RevealSequenceTest : public RewardsFixture {
 public:
  engine::Ref<engine::SceneObject> Panel;
  TransactionResultModel Result;

  void SetUp() override {
    Boot();
    // The name "Entry" ties this prefab to the pool's AssetReference and to GridItemObjectName in
    // the panel below, so the three have to change together.
    MakePrefab("Entry", R"({"Components": [{"$type": "BaseRevealGridItem", "Name": "Id", "Amount": "Sum"}],
      "Children": [{"Name": "Id", "Prefab": "ui/Small"}, {"Name": "Sum", "Prefab": "ui/Small"}]})");
    Panel = engine::Instantiate(MakePrefab("Chain", R"({
      "Components": [
        {"$type": "ObjectPool", "InitializeOnStart": false, "ObjectPoolAssets": [{"AssetReference": "Entry"}]},
        {"$type": "RevealPanel", "Pool": ".", "ModularBehaviorHandler": ".", "PanelContent": "Body"},
        {"$type": "SequentialModularBehaviorHandler", "SortedSequentialModularBehaviors": [
          ".:CacheGridItemsToReveal", ".:ScaleRectTransformWithTween", ".:ShowGridItemsOneByOneByScaling",
          ".:ShowGridItemsSummary", ".:FadeCanvasesGroup", ".:EnableDisableGameObjects"]},
        {"$type": "CacheGridItemsToReveal", "DefaultContainer": "Store", "GridItemObjectName": "Entry", "RevealPanel": "."},
        {"$type": "ScaleRectTransformWithTween", "TargetRectTransform": "Body", "ScaleTransitionTime": 0.2, "FinalScale": 2},
        {"$type": "ShowGridItemsOneByOneByScaling", "SingleGridItemContainer": "Single", "CacheGridItemsToReveal": "."},
        {"$type": "ShowGridItemsSummary", "SummaryGridLayoutGroup": "Summary", "CacheGridItemsToReveal": "."},
        {"$type": "FadeCanvasesGroup", "EndModuleAfterSeconds": 1,
         "Settings": [{"TargetCanvasGroup": "Body", "TargetFadeValue": 0.5, "AnimationSpeed": 0.2}]},
        {"$type": "EnableDisableGameObjects", "Settings": [{"TargetGameObject": "Done", "TargetValue": "Enable"}]}],
      "Children": [{"Name": "Body", "Components": [{"$type": "CanvasGroup"}], "Children": [
        {"Name": "Store"}, {"Name": "Single"}, {"Name": "Summary", "Components": [{"$type": "GridLayoutGroup"}]},
        {"Name": "Done", "Active": false}]}]})"));

    Result.Currencies["hard"] = 3;
    // The nested result holds the same currency as the outer one, so the panel has to merge them:
    // 3 + 4 gives the "hard:7" that the tests expect.
    Result.CustomResult["0"] = std::make_shared<TransactionResultModel>(TransactionResultModel{
        .Currencies = {{"hard", 4}}, .Items = {{.Name = "pockle_1", .AmountRemaining = 2}}});
  }

  // The entries that can be seen in a container.
  static std::string Visible(const std::string& container) {
    // An entry counts as seen at a scale of exactly 1, so one that is still growing or has been
    // shrunk away is left out.
    std::string seen;
    for (const auto& item : Find("Chain/" + container).GetAllInChildren<BaseRevealGridItem>()) {
      if (item->Object().Scale().X == 1) seen += item->Name->Text() + ":" + item->Amount->Text() + " ";
    }
    return seen;
  }
};

TEST_F(RevealSequenceTest, SumsNestedResultsAndRunsItsStepsInTurn) {
  const auto oneByOne = Panel->Get<ShowGridItemsOneByOneByScaling>();
  Panel->Get<RevealPanel>()->Populate(&Result);
  Game.RunSeconds(3);
  EXPECT_EQ(Visible("Single"), "hard:7 ");
  EXPECT_EQ(Find("Chain/Body").Scale().X, 1);
  // Two clicks without a frame between them move on by one item: the second of the two items is
  // still showing three seconds later.
  oneByOne->OnShowNextClick();
  oneByOne->OnShowNextClick();
  Game.RunSeconds(3);
  EXPECT_EQ(Visible("Single"), "pockle_1:2 ");
  oneByOne->OnShowNextClick();
  // This moment falls inside the fade step: the alpha has reached 0.5, but EndModuleAfterSeconds
  // has not run out, so Done is still hidden. One second more lets the last step run.
  Game.RunSeconds(1.8);
  EXPECT_EQ(Visible("Summary"), "hard:7 pockle_1:2 ");
  EXPECT_EQ(Find("Chain/Body").Get<engine::CanvasGroup>()->Alpha(), 0.5f);
  EXPECT_FALSE(Shown("Chain/Done"));
  Game.RunSeconds(1);
  EXPECT_TRUE(Shown("Chain/Done"));

  // A second run reuses the grid items, and skipping ends a step at once.
  Panel->Get<RevealPanel>()->Populate(&Result);
  Game.RunSeconds(0.4);
  // No frame runs between the two skips, so the summary must have started by the time the first
  // call returns.
  oneByOne->OnSkipClick();
  Panel->Get<ShowGridItemsSummary>()->OnSkipClick();
  EXPECT_EQ(Visible("Summary"), "hard:7 pockle_1:2 ");
}

TEST_F(RevealSequenceTest, NoStepRunsWhenOneCannot) {
  ExpectWarning("Null rect transform reference");
  ExpectWarning("Unable to queue the modules");
  Game.Log.Allow("Fail module behavior initialization");
  // Only the second of the six steps is broken, yet the one-by-one step after it must not put a
  // single item in its container.
  Panel->Get<ScaleRectTransformWithTween>()->TargetRectTransform = nullptr;
  Panel->Get<RevealPanel>()->Populate(&Result);
  Game.RunSeconds(2);
  EXPECT_EQ(Game.Log.Count("Fail queueing modules process"), 1);
  EXPECT_EQ(Find("Chain/Single").ChildCount(), 0);
}

}  // namespace
}  // namespace moonmill
