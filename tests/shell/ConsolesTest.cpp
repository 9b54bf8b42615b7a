/*
 * Checks the developer tools: the console, its grants and time warp, progress files, the log,
 * screenshots and the cheats for the floor. The console tests boot a development environment, and
 * one plain ShellTest shows that the cheats are absent without it. Input goes in as raw key and
 * touch reports or as scripted Drive lines, and results are read from panels, player data and
 * files. Several tests restart or reload the game, so references taken before that may be empty
 * afterwards.
 */
#include "data/developer/ProgressFiles.h"
#include "data/player/PlayerManager.h"
#include "engine/input/InputFeed.h"
#include "engine/platform/Files.h"
#include "engine/render/ScreenCapture.h"
#include "engine/scene/Engine.h"
#include "factory/bottles/BottleManager.h"
#include "factory/bottles/BottleManagerSingleton.h"
#include "factory/idle/ResourceManager.h"
#include "progression/ProgressionKeys.h"
#include "progression/ProgressionManager.h"
#include "shell/ShellTest.h"
#include "shell/developer/CheatsDialog.h"
#include "shell/developer/CheatsManager.h"
#include "shell/developer/SdkCheatsDialog.h"

namespace moonmill {
namespace {

using engine::InputFeed;

class ConsolesTest : public ShellTest {
 public:
  ConsolesTest() : ShellTest(Environment::Development) {
    Boot();
    Game.RunSeconds(1);
  }

  // Counts consoles that are open; a closed one stays in the scene, inactive, and is found with
  // Include::Inactive.
  static size_t OpenConsoles() { return engine::Scenes::FindAll<sdk::CheatsDialog>().size(); }
  // All fingers go down at one height, move to the other and lift there. Frames run between the
  // phases so that the game sees each of them as a separate step.
  void Swipe(int fingers, float from, float to) {
    for (const auto& [report, y] :
         {std::pair{&InputFeed::TouchDown, from}, {&InputFeed::TouchMove, to}, {&InputFeed::TouchUp, to}}) {
      for (int finger = 0; finger < fingers; ++finger) report(finger, {5, y});
      Game.RunFrames(4);
    }
  }
};

using ProductionTest = ShellTest;

TEST_F(ProductionTest, HasNoCheatsInReach) {
  Boot();
  EXPECT_FALSE(CheatsManager::Instance);
  EXPECT_TRUE(engine::Scenes::FindAll<OpenCheatsDialog>().empty());
  // Even a cheats button added by hand must open nothing in this environment.
  engine::SceneObject::Create("Button")->Add<OpenCheatsDialog>()->OpenCheats();
  Game.RunSeconds(1);
  EXPECT_EQ(TopPanel(), "");
}

TEST_F(ConsolesTest, TheConsoleIsMadeOnceAndOpensOnItsKeyOrAThreeFingerSwipeUp) {
  engine::Input::SetMultiTouch(true);
  // Too few fingers, then the wrong direction: neither may open the console.
  Swipe(2, 200, 800);
  Swipe(3, 800, 200);
  EXPECT_EQ(OpenConsoles(), 0u);
  InputFeed::KeyDown(engine::Key::BackQuote);
  Game.RunFrames(10);
  InputFeed::KeyUp(engine::Key::BackQuote);
  Drive("tap CloseCheats");
  EXPECT_EQ(OpenConsoles(), 0u);
  Swipe(3, 200, 800);
  EXPECT_EQ(OpenConsoles(), 1u);
  // Counting the inactive ones too shows that the swipe reopened the console the key had made.
  EXPECT_EQ(engine::Scenes::FindAll<sdk::CheatsDialog>(engine::Include::Inactive).size(), 1u);
}

TEST_F(ConsolesTest, AskingAgainWhileTheTemplateLoadsMakesNoSecondConsole) {
  // Both requests come before a frame has run, so the second finds no finished console to reuse.
  CheatsManager::Instance->OpenConsole();
  CheatsManager::Instance->OpenConsole();
  Game.RunFrames(2);
  EXPECT_EQ(engine::Scenes::FindAll<sdk::CheatsDialog>(engine::Include::Inactive).size(), 1u);
}

TEST_F(ConsolesTest, GrantsOutlastTheReloadAfterASkipAndAWarpWithoutItsManagerOnlyWarns) {
  ExpectWarning("No time warp");
  Drive("key backquote\nwait 0.5");
  const auto console = Only<sdk::CheatsDialog>();
  // Text and negative amounts grant nothing, so the balance expected after the reload is exactly
  // 70.
  for (const char* amount : {"abc", "-5", "70"}) {
    console->ResourcesInputField->SetText(amount);
    Drive("tap GiveResources");
  }
  console->TimewarpInputField->SetText("60");
  Drive("tap ApplyTimewarp");
  EXPECT_EQ(Game.Log.Count("No time warp"), 1);

  // Held across the reload to show that the player's data survives as the same object, while the
  // console, which belongs to the scene, is destroyed.
  const auto store = PlayerManager::Instance;
  // Starlight earned since the last save lives only in the floor's managers until the next one.
  ResourceManager::Instance->ModifyResource(ResourceManager::POINTS, 5000);
  Drive("tap Reload\ntap SkipAllTutorials\nwait 3\nexpect /hard == 70\nexpect /points >= 5000");
  EXPECT_FALSE(console) << "the scene was loaded anew";
  EXPECT_EQ(PlayerManager::Instance, store);
}

TEST_F(ConsolesTest, AProgressFileKeepsTheGameUnderItsTypedNameAndTheNextStartPlaysFromIt) {
  Drive("key backquote\nwait 0.5\ntap SaveProgress");
  EXPECT_TRUE(engine::FileExists(DataFolder.Path() / "Savefiles/progress.json")) << "an empty field";
  // The file "early" is saved with 5; the 100 added after it must be gone once the file has been
  // loaded. Loading asks the game to quit, and the balance is read only after the restart.
  PlayerManager::Instance->ChangeCurrency("hard", 5);
  Only<ProgressFileControls>()->FileNameInputField->SetText("early");
  Drive("tap SaveProgress");
  PlayerManager::Instance->ChangeCurrency("hard", 100);
  Drive("tap LoadProgress");
  EXPECT_TRUE(engine::Engine::Current().QuitRequested());
  Restart();
  Drive("expect /hard == 5");
}

TEST_F(ConsolesTest, TheLogKeepsItsNewestLinesWhole) {
  ExpectWarning("newest");
  for (int line = 0; line < 2000; ++line)
    CheatsManager::Instance->HandleLog(std::string(80, 'x'), "", engine::LogLevel::Info);
  engine::LogWarning("newest");
  const std::string& log = CheatsManager::Instance->Log();
  // The size must lie between LogLimit - 200 and LogLimit. A line here is over 100 characters
  // long, and old ones are dropped whole, so the log can end up short of its limit by about a
  // line, and still begins with a line's own heading.
  EXPECT_NEAR(log.size(), CheatsManager::LogLimit - 100, 100);
  EXPECT_TRUE(log.starts_with("\n <color=#00ffff>[Log]"));
  EXPECT_TRUE(log.ends_with("[Warning]</color>: newest"));
}

TEST_F(ConsolesTest, AScreenshotLandsInsideTheDataFolder) {
  std::filesystem::path asked;
  engine::ScreenCapture::OnRequest.Add(&Listener,
                                       [&](const std::filesystem::path& file, int) { asked = file; });
  InputFeed::KeyDown(engine::Key::S);
  Game.RunFrames(2);
  // Compares the folders themselves and not their spelling, so two ways of writing one path count
  // as equal.
  EXPECT_TRUE(std::filesystem::equivalent(asked.parent_path(), engine::DataFolder()));
  EXPECT_EQ(asked.extension(), ".png");
}

TEST_F(ConsolesTest, TheCheatsFillTheFloorAndCompleteTheLevel) {
  Drive("tap OpenCheats\nwait 1\ntap FillJar");
  EXPECT_FALSE(BottleManagerSingleton::Instance->bottleManager->HasRoomToDrop());
  Drive("tap MaxAllGenerators\nexpect /generators/generator_1 == 99");
  Only<CheatsDialog>()->CompleteLevel();
  Game.RunSeconds(1);
  // The model is read after the cheat has run; the counter stands one below its minimum while the
  // reveal is already on top.
  EXPECT_EQ(PlayerManager::Instance->GetCounter(ProgressionKeys::TasksCompletedEver),
            ProgressionManager::Instance->GetCurrentProgressionModel()->MinAmountTasksNeeded - 1);
  EXPECT_EQ(TopPanel(), "RevealPanel");
}

}  // namespace
}  // namespace moonmill
