/*
 * Checks what the loading screen shows once the game has booted, and how it behaves with scene
 * changes and company logos. The screen's background is switched off by hand first, so that its
 * return can be put down to the scene change.
 */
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
  // The label keeps the last real id when the store's id is emptied.
  EXPECT_EQ(screen->PlayerIdLabel->Text(), playerId);
  EXPECT_EQ(screen->EnvironmentLabel->Text(), "v0.14 prod");
  RunSeconds(1);
  EXPECT_EQ(screen->Progress->Label->Text(), "100.00%");

  screen->ToggleBackground(false);
  EXPECT_FALSE(screen->Background->ActiveSelf());
  DunmoreSceneManager::LoadScene("Factory");
  // No frame has run since the call, so the background must come back within it.
  EXPECT_TRUE(screen->Background->ActiveSelf());
}

// With a long logo the game loads beneath it, and is called ready to play only once it has gone.
TEST_F(LoadingScreenTest, TheGameLoadsBeneathTheLogosAndIsReadyWhenTheyGo) {
  engine::Assets::Override("prefabs/boot/Logos.json", R"({"Components": [{"$type": "CanvasGroup"},
      {"$type": "CompanyLogoManager", "Logos": ".", "StayTime": 5, "LoadBeneath": true}]})");
  int announced = 0;
  engine::Owner listener;
  engine::OnLog.Add(&listener,
                    [&](engine::LogLevel, const std::string& line) { announced += line == "Ready to play"; });
  Boot();
  // Boot returned before the logos' five seconds were over, so the factory did load beneath them.
  EXPECT_LT(engine::Time::Now(), 5);

  LoadingScreenManager::Instance->ToggleBackground(false);
  // Switching off the background is not enough to announce the game while the logos stay.
  EXPECT_EQ(announced, 0);
  RunSeconds(5);
  EXPECT_EQ(announced, 1);
}

}  // namespace
}  // namespace moonmill
