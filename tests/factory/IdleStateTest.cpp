/*
 * Checks what of the idle state is saved, restored, reset or paid out. The state is stored as the
 * document "idle_user" in the player data, which the tests read back or replace before a Restart.
 * A soft reset is followed through the reload of its scene, and the level goal is tried on a
 * dialog put together by hand.
 */
#include "EconomyTest.h"
#include "core/modifiers/GeneratorModifiersModel.h"
#include "data/player/PlayerManager.h"
#include "factory/idle/ResourceTransaction.h"
#include "factory/reset/LevelGoalDialog.h"
#include "factory/reset/SoftResetManager.h"

namespace moonmill {
namespace {

class IdleStateTest : public EconomyTest {
 public:
  // Restarts on a stored idle state of the test's own.
  void RestartWith(const std::string& document) {
    // With no save method, the running game cannot write its own state over the document when the
    // restart closes it.
    PlayerManager::Instance->SetSaveMethod({});
    PlayerManager::Instance->SetPlayerData("idle_user", DataUpdateModel(document));
    Restart();
  }
};

TEST_F(IdleStateTest, GrantsAndCostsSaveAtOnceAndEverythingElseWithTheNextSave) {
  Boot();
  SetPoints(0);
  // Reads the stored document and not the live balance, so it shows when a save took place.
  const auto stored = [] {
    return engine::FromJson<IdleUserModel>(PlayerManager::Instance->GetFromPlayerData("idle_user"))
        .Resources.At("points");
  };
  EXPECT_EQ(ResourceTransaction("points", 1e30).ApplyTransaction("Test", true).Resources.At("points"), 1e30);
  EXPECT_EQ(stored(), 1e30);
  ResourceCost cost("points", 1e30);
  cost.DeductCost("Test", true);
  EXPECT_EQ(stored(), 0);
  EXPECT_FALSE(cost.HasEnough());

  // A plain change is stored by the restart, not before. 12.25 is exact in binary, so it comes
  // back equal.
  SetPoints(12.25);
  EXPECT_EQ(stored(), 0);
  Restart();
  EXPECT_EQ(Points(), 12.25);
}

TEST_F(IdleStateTest, DamagedDocumentsStillStart) {
  Boot();
  RestartWith(R"({"Generators": {"generator_1": null, "retired": {"Amount": 3}}})");
  // A state without resources is still a state: the balance is 0 and not the starting 7, and a
  // generator unknown to the config keeps its units.
  EXPECT_EQ(Points(), 0);
  EXPECT_EQ(State("retired").Amount, 3);

  Game.Log.Allow("*");
  // Cut off in the middle, this cannot be parsed, so the game begins anew.
  RestartWith("{\"Resources\": [");
  EXPECT_EQ(Points(), 7);
}

TEST_F(IdleStateTest, SoftResetEmptiesTheRunAndAddsAnEffect) {
  // Left open after the multiplier, so that the config can finish it once with 2 and once with 3.
  const std::string effect = R"({"$type": "AllGeneratorCostMultiplier", "Tag": "SoftReset", "Multiplier": )";
  SetConfig("soft_reset",
            R"({"SceneName": "Factory", "SoftResetEffects": [)" + effect + "2}, " + effect + "3}]}");
  Boot();
  IdleUserManager::Instance->UpdateSavedStat("progress", 12, true);
  // A reset adds one effect: 2, then 2 x 3, and with the list used up the third leaves 6.
  for (const double costMultiplier : {2, 6, 6}) {
    SetUnits(5);
    SetPoints(1000);
    // This reference turns empty when the old scene goes, which tells the new scene from the old
    // one that is still loaded.
    const auto before = SoftResetManager::Instance;
    before->SoftReset(true);
    EXPECT_EQ(State("generator_1").Amount, 0);
    ASSERT_TRUE(Game.RunUntil([&] { return !before && Game.Loaded(); }, 30));

    EXPECT_EQ(Points(), 7);
    // The halvings of ranks 3 and 5 have gone with the units.
    EXPECT_EQ(Generators().GetProductionInterval(Config("generator_1")), 10);
    EXPECT_EQ(GeneratorModifiersModel::Instance->AllGeneratorCostMultiplierByGroup.Result(), costMultiplier);
  }
  const SavedStatModel progress = IdleUserManager::Instance->GetSavedStat("progress");
  EXPECT_EQ(progress.Game, 0);
  EXPECT_EQ(progress.LifeMax, 12);
}

TEST_F(IdleStateTest, ResetThatWasOwedAtQuitHappensOnceAtTheNextStart) {
  Boot();
  SetPoints(1000);
  PlayerManager::Instance->SetFlag(SoftResetManager::PENDING_FLAG, true);
  Restart();
  EXPECT_EQ(Points(), 7);
  SetPoints(50);
  // Nothing is owed any more, so a second restart leaves the balance alone.
  Restart();
  EXPECT_EQ(Points(), 50);
  EXPECT_EQ(PlayerManager::Instance->GetCounter(CountersConstants::SOFT_RESET_AMOUNT), 1);
}

TEST_F(IdleStateTest, LevelGoalPaysOnlyOnceItIsPassedAndOnlyForANewLevel) {
  SetConfig("levels", R"({"LevelBase": 1000, "LevelGrowth": 1.5,
      "LevelRewards": [{"$type": "ResourceTransaction", "ResourceKey": "dust", "Amount": 3}]})");
  Boot();
  SetPoints(0);
  const auto root = engine::SceneObject::Create("Goals");
  root->Add<LevelManager>()->StartLoading();
  const auto dialog = root->Add<LevelGoalDialog>();
  // The bar and the button are put in place before Initialize, and the level manager is loaded
  // before the dialog.
  dialog->LevelProgress = engine::Instantiate(engine::Prefab("ui/Bar"), root)->Get<ProgressBar>();
  dialog->ClaimLevelButton = engine::SceneObject::Create("Claim", root);
  dialog->Initialize();
  const auto earnAndClaim = [&](double points) {
    SetPoints(Points() + points);
    // Frames for the dialog to take in the new balance before the claim.
    Game.RunFrames(2);
    dialog->ClaimLevel({});
  };

  earnAndClaim(1000);
  EXPECT_EQ(LevelManager::Instance->GetLevelGoal(), 1000);
  // Exactly 1000 was not enough. With 1001 the claim pays 1000 on top, for 2001, and the goal
  // grows to 1000 x 1.5.
  earnAndClaim(1);
  EXPECT_EQ(LevelManager::Instance->GetLevelGoal(), 1500);
  EXPECT_EQ(Points(), 2001);

  IdleUserManager::Instance->SoftResetStats();
  dialog->UpdateLevelGoal();
  // The same 1001 after the stats are reset ends at a goal of 1500 again but pays nothing: 2001 +
  // 1001 is 3002, and the dust stays at the 3 of the first claim.
  earnAndClaim(1001);
  EXPECT_EQ(LevelManager::Instance->GetLevelGoal(), 1500);
  EXPECT_EQ(Points(), 3002);
  EXPECT_EQ(ResourceManager::Instance->GetResourceAmount("dust"), 3);
}

}  // namespace
}  // namespace moonmill
