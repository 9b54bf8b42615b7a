/*
 * Boots the whole game and checks prerequisites written as JSON, whose answers come from managers
 * that are filled during start-up. `Passes` parses and checks a rule on the spot, so the same text
 * can be asked again once the player's state has changed.
 */
#include "core/helpers/JsonHelper.h"
#include "core/prerequisites/ItemsPrerequisitesManager.h"
#include "data/items/ItemsManager.h"
#include "data/player/PlayerManager.h"
#include "data/transactions/GlimmetItemTransaction.h"
#include "support/GameTest.h"
#include "workers/PocklesManager.h"

namespace moonmill {
namespace {

// The rules that ask the factory's managers, and so depend on the order in which those load.
class WholeGameRulesTest : public support::GameTest {
 protected:
  static bool Passes(const std::string& json) {
    return JsonHelper::DesarializeObject<std::shared_ptr<IPrerequisite>>(json).value()->Check();
  }
};

TEST_F(WholeGameRulesTest, ACardUnlocksItsPockleAndStopsDroppingAtTheLimit) {
  Boot();
  const std::string unlocked = R"({"$type": "PockleUnlockedPrereq", "PockleId": "pockle_1", "Value": true})";
  const auto card = ItemsManager::Instance->GetItem("pockle_1");
  const int limit = PocklesManager::Instance->TryGetPockleCardsLimit("pockle_1").value();
  EXPECT_FALSE(Passes(unlocked));

  // One card short of the limit, the pockle is already unlocked and its card may still drop. The
  // single card granted next reaches the limit and ends that.
  GlimmetItemTransaction(card, limit - 1, true).ApplyTransaction("", false);
  EXPECT_TRUE(Passes(unlocked));
  EXPECT_TRUE(ItemsPrerequisitesManager::Instance->IsItemValid(card));
  GlimmetItemTransaction(card, 1, true).ApplyTransaction("", false);
  EXPECT_FALSE(ItemsPrerequisitesManager::Instance->IsItemValid(card));
}

TEST_F(WholeGameRulesTest, OnlyAPlayerFromAnOlderVersionIsSparedTheTutorials) {
  ExpectWarning("SKIPPING TUTORIAL");
  const std::string finished = R"({"$type": "TutorialFinishedPrereq", "TutorialId": "10_Offline"})";
  // Switched off so that a finished tutorial can only come from the version rule.
  Game.SetSkipTutorials(false);
  Boot();
  Restart();
  EXPECT_FALSE(Passes(finished));
  // An unknown tutorial does not pass even when the rule asks for one that is not finished.
  EXPECT_FALSE(Passes(R"({"$type": "TutorialFinishedPrereq", "TutorialId": "none", "IsFinised": false})"));

  PlayerManager::Instance->SetPlayerData("PlayedVersions", std::string(R"(["0.13"])"));
  Restart();
  EXPECT_TRUE(Passes(finished));
}

}  // namespace
}  // namespace moonmill
