#include "core/scenes/DunmoreSceneManager.h"
#include "data/BootTest.h"
#include "data/loading/LoadingScreenManager.h"

namespace moonmill {
namespace {

using LoadingScreenTest = BootTest;

TEST_F(LoadingScreenTest, ShowsWhoIsPlayingAndReturnsForEachSceneChange) {
  Boot();
  const auto screen = LoadingScreenManager::Instance;
  const std::string playerId = Store().GetPlayerId();
  Store().SetPlayerId("");
  EXPECT_EQ(screen->PlayerIdLabel->Text(), playerId);
  EXPECT_EQ(screen->EnvironmentLabel->Text(), "v0.14 prod");
  RunSeconds(1);
  EXPECT_EQ(screen->Progress->Label->Text(), "100.00%");

  screen->ToggleBackground(false);
  EXPECT_FALSE(screen->Background->ActiveSelf());
  DunmoreSceneManager::LoadScene("Factory");
  EXPECT_TRUE(screen->Background->ActiveSelf());
}

}  // namespace
}  // namespace moonmill
