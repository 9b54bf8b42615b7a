/*
 * Joins leagues out of cloud documents and reads the progress through worlds and levels, with
 * title data written by the test. Managers are made anew for each question, so their answers come
 * from the title data, the cloud and the player's stored data, not from an earlier manager's
 * memory.
 */
#include "data/BootTest.h"
#include "data/leagues/LeagueManager.h"
#include "data/title/TitleManager.h"
#include "data/worlds/ProgressManager.h"

namespace moonmill {
namespace {

class LeagueTest : public BootTest {
 public:
  // The id of the league joined, or empty.
  std::string Join(int maxPlayers) {
    // One tier with the given limit replaces the whole league table.
    TitleManager::Instance->SetValue("leagues",
                                     R"({"Tiers": [{"MaxPlayers": )" + std::to_string(maxPlayers) + "}]}");
    const auto leagues = Make<LeagueManager>();
    leagues->StartLoading();
    // Gives the cloud's answer time to arrive before the league is read.
    RunFrames(2);
    return leagues->LeagueService().PlayerLeague().value_or(PlayerLeagueModel()).LeagueId;
  }
};

TEST_F(LeagueTest, JoinsTheEmptiestLeagueWithRoomSevenTimesInTen) {
  Boot();
  EXPECT_EQ(Join(LeagueTierModel::NoLimit), "");
  // The ids in the bodies differ from the document names, and it is the body's id that comes back.
  // "uncounted" has no number of players and is never chosen, though it might pass for the
  // emptiest.
  Documents().Set("leagues", "a", R"({"Id": "busy", "Players": 40})");
  Documents().Set("leagues", "b", R"({"Id": "quiet", "Players": 9})");
  Documents().Set("leagues", "c", R"({"Id": "uncounted"})");
  int joined = 0;
  for (int attempt = 0; attempt < 100; ++attempt) {
    EXPECT_EQ(Join(LeagueTierModel::NoLimit), "quiet");
    // Nine players fill a limit of 9, so "quiet" has no room, and "busy" even less.
    EXPECT_EQ(Join(9), "");
    // Adds 1 for each join under a real limit, where about 70 in 100 are expected. The margin of
    // 15 allows for chance.
    joined += Join(50) == "quiet";
  }
  EXPECT_NEAR(joined, 70, 15);

  // A league in the player's data comes before any search: no document is called "mine".
  Store().SetPlayerData("League", DataUpdateModel(std::string(R"({"LeagueId": "mine"})"), false));
  EXPECT_EQ(Join(LeagueTierModel::NoLimit), "mine");
}

using WorldsTest = BootTest;

TEST_F(WorldsTest, LevelsFindTheirWorldsAndOnlyBetterScoresAreSaved) {
  Boot();
  // An OrPrereq without alternatives cannot be met, so world 1 stays locked.
  TitleManager::Instance->SetValue("worlds", R"([{"WorldId": 1, "Prereqs": [{"$type": "OrPrereq"}]}])");
  TitleManager::Instance->SetValue(
      "world_levels", R"([{"WorldId": 2, "LevelId": 5}, {"WorldId": 1}, {"WorldId": 2, "LevelId": 6}])");
  const auto progress = Make<ProgressManager>();
  progress->StartLoading();
  EXPECT_EQ(progress->GetAllLevelsForWorld(2)->size(), 2u);
  EXPECT_TRUE(progress->IsWorldLocked(1));
  EXPECT_FALSE(progress->IsLevelLocked(2, 6));
  // No level 7 is listed, and an unknown level counts as locked.
  EXPECT_TRUE(progress->IsLevelLocked(2, 7));

  progress->SetLevelProgress(2, 6, 30);
  // The lower score must not replace the 30, which a second manager then reads from the stored
  // data.
  progress->SetLevelProgress(2, 6, 20);
  const auto reloaded = Make<ProgressManager>();
  reloaded->StartLoading();
  EXPECT_EQ(reloaded->GetLevelProgress(2, 6).Score, 30);
  EXPECT_EQ(reloaded->GetLevelProgress(3, 1).Score, 0);
}

}  // namespace
}  // namespace moonmill
