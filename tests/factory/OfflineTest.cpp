#include "EconomyTest.h"
#include "ads/GlimmetAdsManager.h"
#include "core/format/FormatHelper.h"
#include "core/helpers/JsonHelper.h"
#include "core/startup/DependencyManager.h"
#include "data/player/PlayerManager.h"
#include "factory/frenzy/Rage.h"
#include "factory/offline/OfflineManager.h"
#include "shell/navigation/GameStateManager.h"
#include "shop/welcome/WelcomeBackDialog.h"

namespace moonmill {
namespace {

class OfflineTest : public EconomyTest {
 public:
  // One automated unit: 2 every 10 seconds, of which an absence pays half.
  void BootAutomated(GameState screen) {
    Boot();
    Game.RunSeconds(1);
    GameStateManager::Instance->ChangeGameState(screen);
    SetUnits(1);
    SetPoints(0);
    State("generator_1").WaitForCollection = false;
    State("generator_1").ProductionTime = 4;
  }
  static double Waiting() { return OfflineManager::Instance->EarningsWaiting(); }
  // What the save keeps for the dialog.
  static double Kept() {
    return JsonHelper::DesarializeObject<PendingEarnings>(
               PlayerManager::Instance->GetFromPlayerData(OfflineManager::PendingEarningsKey))
        .value_or(PendingEarnings())
        .Amount;
  }
};

TEST_F(OfflineTest, ProductionCountsWholeCyclesOfAutomatedMachines) {
  BootAutomated(GameState::SHOP);
  State("generator_4").Amount = 2;
  double total = -1;
  OfflineManager::Instance->CalculateOfflineProduction(3600, total, 0.5f, false, false);
  EXPECT_EQ(total, 360);
  EXPECT_EQ(State("generator_1").ProductionTime, 4);
  OfflineManager::Instance->CalculateOfflineProduction(100, total, 1, false, true);
  EXPECT_EQ(total, 20 + 40);
  EXPECT_EQ(Points(), 0);

  // More cycles, and a higher price, than integers hold.
  Config("generator_1").BaseBonus = 1e30;
  OfflineManager::Instance->CalculateOfflineProduction(1e12f, total, 1, true, false);
  EXPECT_NEAR(total, 1e41, 1e35);
}

TEST_F(OfflineTest, LongAbsencesAddUpUntilTheDialogTakesThem) {
  BootAutomated(GameState::SHOP);
  Game.Away(200);
  EXPECT_EQ(Waiting(), 20);
  EXPECT_EQ(Points(), 0);
  EXPECT_LT(Rage::Instance->CurrentGlimmets(), 10);
  Game.Away(30);
  EXPECT_EQ(Waiting(), 20);
  EXPECT_EQ(Points(), 3);
  Game.Away(400);
  EXPECT_EQ(Waiting(), 60);
  EXPECT_GT(Rage::Instance->CurrentGlimmets(), 10);

  GameStateManager::Instance->ChangeGameState(GameState::WORKSHOP);
  Drive("wait until /panel == \"WelcomeBackDialog\" within 5");
  EXPECT_EQ(Waiting(), 0);
  // The last settlement's total stays, paid or not.
  EXPECT_EQ(OfflineManager::Instance->AmountGenerated(), 40);
}

// With "offline_min_time" 60 and "rage_offline_cap" 0.75.
TEST_F(OfflineTest, ALongerAbsenceGoesToTheDialogAndOneOfMoreThanFiveMinutesFillsTheMeter) {
  BootAutomated(GameState::SHOP);
  const int share = static_cast<int>(std::nearbyint(0.75 * Rage::Instance->MaxGlimmets()));
  struct Case {
    int Seconds;
    double Waiting;
    int Meter;
  };
  for (const Case& absence : {Case{60, 0, 0}, Case{61, 6, 0}, Case{300, 36, 0}, Case{301, 66, share}}) {
    SCOPED_TRACE(absence.Seconds);
    const int meter = Rage::Instance->CurrentGlimmets();
    Game.Away(absence.Seconds);
    EXPECT_EQ(Waiting(), absence.Waiting);
    EXPECT_EQ(Rage::Instance->CurrentGlimmets() - meter, absence.Meter);
  }
  // The dialog names all the time that it pays for.
  GameStateManager::Instance->ChangeGameState(GameState::WORKSHOP);
  Drive("wait until /panel == \"WelcomeBackDialog\" within 5");
  const std::string away = engine::Scenes::FindFirst<WelcomeBackDialog>()->AwayTimeLabel->Text();
  EXPECT_NE(away.find(FormatHelper::Instance->FormatTimer(int32_t{61 + 300 + 301})), std::string::npos)
      << away;
}

TEST_F(OfflineTest, AbsenceBehindTheOpenDialogGetsADialogOfItsOwn) {
  BootAutomated(GameState::WORKSHOP);
  Game.Away(100000);
  Drive("wait until /panel == \"WelcomeBackDialog\" within 5");
  Game.Away(100000);
  for (int dialog = 0; dialog < 2; ++dialog)
    Drive("wait 2\ntap Buttons/Collect\nwait 2\ntap Continue\nwait 2");
  EXPECT_NEAR(Points(), 20000, 200);
}

TEST_F(OfflineTest, ReturnSettlesOnlyAPauseThatWasCounted) {
  BootAutomated(GameState::SHOP);
  Game.Away(30);
  int settlements = 0;
  OfflineManager::OnOfflineClaimed.Add(&Listener, [&] { ++settlements; });

  // A video that closes before the return arrives.
  struct VideoCloser : engine::Component {
    void OnPause(bool) override { AdsManager::OnRewardedVideoClosed.Raise(false); }
  };
  engine::SceneObject::Create("Video")->Add<VideoCloser>();
  GlimmetAdsManager::OnAboutToShowAd.Raise();
  Game.Away(500);
  EXPECT_EQ(settlements, 0);
  Game.Away(500);
  EXPECT_EQ(settlements, 1);
}

TEST_F(OfflineTest, SaveDuringLoadingDoesNotEraseTheAbsence) {
  BootAutomated(GameState::SHOP);
  Game.Quit();
  Game.Clock().Advance(1000);
  Game.Start();
  DependencyManager::OnSomethingFinished.Add(&Listener, [](const std::string& step) {
    if (step == "ResourceManager") IdleUserManager::Instance->PersistUser();
  });
  double settled = 0;
  OfflineManager::OnOfflineClaimed.Add(&Listener, [&] { settled = Waiting(); });
  Boot();
  EXPECT_GE(settled, 100);
}

TEST_F(OfflineTest, AClockMovedBackAndForthPaysOnlyTheRealTimeAway) {
  BootAutomated(GameState::SHOP);
  constexpr double Day = 86400;
  const auto shift = [&](double seconds) { Game.Clock().SetUtcSeconds(Game.Clock().UtcSeconds() + seconds); };
  // A start a day ahead pays that day; at the true time and a day ahead again there is nothing left to pay.
  for (const double seconds : {Day, -Day, Day, -Day}) {
    Game.Quit();
    shift(seconds);
    Game.Start();
    Boot();
  }
  const double day = Kept();
  EXPECT_NEAR(day, Day / 10, 10);
  // Nor across pauses in which the clock moves.
  engine::Engine& engine = engine::Engine::Current();
  for (const double seconds : {Day, -Day, Day}) {
    engine.SetPaused(true);
    shift(seconds);
    engine.Frame();
    engine.SetPaused(false);
    Game.RunFrames();
  }
  EXPECT_NEAR(Kept(), day, 10);
  // Real time away still pays.
  shift(-Day);
  Game.Away(Day + 1000);
  EXPECT_NEAR(Kept(), day + 100, 10);
}

TEST_F(OfflineTest, EarningsWaitThroughQuitsAndCrashesAndArePaidOnce) {
  BootAutomated(GameState::SHOP);
  Game.Away(200);
  EXPECT_EQ(Kept(), 20);
  // The save made on leaving counts the absence again.
  KillAndRestart();
  EXPECT_EQ(Kept(), 20);
  Restart();
  EXPECT_EQ(Kept(), 20);

  // A new absence adds to them.
  Game.Quit();
  Game.Clock().Advance(200);
  Game.Start();
  Boot();
  EXPECT_EQ(Kept(), 40);
  // A crash after collecting undoes the payment, and the absence since the last save is counted again.
  for (const bool crash : {true, false}) {
    const double before = Points();
    GameStateManager::Instance->ChangeGameState(GameState::WORKSHOP);
    Drive("wait until /panel == \"WelcomeBackDialog\" within 5\nwait 1\ntap Buttons/Collect\nwait 1");
    EXPECT_GE(Points() - before, 40);
    EXPECT_EQ(Kept(), 0);
    crash ? KillAndRestart() : Restart();
    EXPECT_GE(Kept(), crash ? 40 : 0);
    if (!crash) EXPECT_EQ(Kept(), 0);
  }
  GameStateManager::Instance->ChangeGameState(GameState::WORKSHOP);
  Drive("wait 3\nexpect /panel == \"\"");
}

}  // namespace
}  // namespace moonmill
