/*
 * Starts the version manager on saves with different version histories and checks which upgrade
 * steps run and what they change. The steps are seen through their log lines, and their effects
 * through the player's counters, items and stored data. New players are treated apart from old
 * ones, so the order in which a test sets the old-player flag matters.
 */
#include "data/CatalogueFixture.h"
#include "data/versions/GameVersionManager.h"

namespace moonmill {
namespace {

class SaveUpgradeTest : public CatalogueFixture {
 public:
  // The versions of the steps that ran.
  Texts StartAfter(const std::string& played) {
    Texts steps;
    engine::Owner listener;
    engine::OnLog.Add(&listener, [&](engine::LogLevel, const std::string& line) {
      // The version is the last word of the line.
      if (engine::Contains(line, "Upgrade for ")) steps.push_back(engine::Split(line, ' ').back());
    });
    Player().SetPlayerData("PlayedVersions", played);
    // A new manager reads the history that was just set, so one booted game can play many starts.
    Make<GameVersionManager>()->StartLoading();
    return steps;
  }
};

TEST_F(SaveUpgradeTest, RunsOnlyTheStepsThatTheSaveHasNeverSeen) {
  // A new player has nothing to upgrade, but the current version is still recorded.
  EXPECT_EQ(StartAfter(""), Texts{});
  EXPECT_EQ(Player().GetFromPlayerData("PlayedVersions"), R"(["0.14"])");

  // From here on an empty history means an old save from before versions were recorded, so every
  // step runs.
  Player().SetOldPlayerFlag();
  const Texts all{"0.10", "0.11", "0.12", "0.12.1", "0.13", "0.14"};
  // The highest version played decides, wherever it stands in the list. "beta" cannot be read as a
  // version and counts as none, 0.13.2 leaves just 0.14 to run, and 0.14.1 is past every step.
  const std::pair<std::string, Texts> cases[] = {{"", all},
                                                 {R"(["beta"])", all},
                                                 {R"(["0.12.1"])", {"0.13", "0.14"}},
                                                 {R"(["0.13.2"])", {"0.14"}},
                                                 {R"(["0.14"])", {}},
                                                 {R"(["0.14", "0.13"])", {}},
                                                 {R"(["0.14.1"])", {}}};
  for (const auto& [played, steps] : cases) EXPECT_EQ(StartAfter(played), steps) << played;
  // The last case's 0.14.1 stays and the current version is added behind it.
  EXPECT_EQ(Player().GetFromPlayerData("PlayedVersions"), R"(["0.14.1","0.14"])");
  // Still 1, although several of the starts above ran all the steps.
  EXPECT_EQ(Player().GetCounter("starter_pack_PopupShownAmount"), 1);
}

TEST_F(SaveUpgradeTest, RankedPocklesGiveUpTheirCardsAndLevelsAreCapped) {
  UseItems(R"({"ItemName": "novice", "Class": "Pockle", "IsStackable": true})");
  TitleManager::Instance->SetValue("pockles",
                                   R"([{"Id": "card", "Rarity": 1}, {"Id": "novice", "Rarity": 1}])");
  // The level is capped at 12, below the last tier at 15, so only the tiers at 5 and 10 can be
  // reached.
  TitleManager::Instance->SetValue("pockles_upgrades", R"([{"Rarity": 1, "MaxLevel": 12, "TierProgression": [
      {"Level": 5, "AmountCards": 3}, {"Level": 10, "AmountCards": 5}, {"Level": 15, "AmountCards": 10}]}])");
  for (const char* name : {"card", "novice", "hat"}) ItemTransaction(name, 4).ApplyTransaction("", false);
  Player().SetCounter("POCKLE_LEVEL_card", 20);
  Player().SetCounter("POCKLE_LEVEL_novice", 3);

  // Runs the steps for 0.13 and 0.14.
  StartAfter(R"(["0.12.1"])");
  EXPECT_EQ(Player().GetUnlockPockleAnimationData(), (Texts{"card", "novice"}));
  EXPECT_EQ(Player().GetCounter("POCKLE_LEVEL_card"), 12);
  // Level 20 becomes 12, past two tiers that ask for 3 + 5 = 8 cards, and none of the 4 cards is
  // left. At level 3 the novice has reached no tier and keeps its 4, and the hat is no Pockle.
  EXPECT_EQ(Owned(), (Texts{"novice:4", "hat:4"}));
  EXPECT_EQ(Player().GetFromPlayerData("ItemsLifetimeAmount"), R"({"card":8,"novice":4,"hat":4})");
}

}  // namespace
}  // namespace moonmill
