/*
 * Checks when a full meter may start a frenzy, what fills the meter, and what changes when a
 * frenzy ends. Pieces go in through AddGlimmetToRage, a tap on the meter tries to start one, and
 * IsRage tells whether it did. SetRageAmount sets the size and the length, and its last argument
 * makes them hold at once.
 */
#include "data/player/PlayerItemModel.h"
#include "engine/scene/Scenes.h"
#include "factory/FloorFixture.h"
#include "factory/bottles/Bottleneck.h"
#include "factory/frenzy/GobbertController.h"
#include "factory/frenzy/Rage.h"
#include "tutorials/TutorialsManager.h"

namespace moonmill {
namespace {

using FrenzyTest = FloorFixture;

TEST_F(FrenzyTest, OnlyAFullMeterStartsOneAndNewValuesWaitForItsEnd) {
  const auto rage = Rage::Instance;
  const auto neck = engine::Scenes::FindFirst<Bottleneck>();
  rage->SetRageAmount(200, 2, true);
  rage->AddGlimmetToRage(199);
  Drive("tap FrenzyMeter");
  EXPECT_FALSE(rage->IsRage());

  rage->AddGlimmetToRage(1);
  Drive("tap FrenzyMeter\ntap Vessel/Tap\nwait 0.5");
  EXPECT_EQ(neck->neckWidth, neck->maxNeckWidth);
  EXPECT_NEAR(rage->RageBar->BarFill->Value(), 0.77f, 0.07f);
  // Half a second into a frenzy of 2 seconds. Had the 5 come into force now, the frenzy would
  // still be on after the 2.5 seconds reached below.
  rage->SetRageAmount(300, 5, false);
  EXPECT_EQ(rage->MaxGlimmets(), 200);

  Game.RunSeconds(2);
  EXPECT_FALSE(rage->IsRage());
  EXPECT_EQ(rage->CurrentGlimmets(), 50);
  EXPECT_EQ(rage->MaxGlimmets(), 300);
  EXPECT_EQ(neck->neckWidth, neck->defaultNeckWidth);
}

TEST_F(FrenzyTest, NoneStartsBeforeTheFirstTask) {
  TutorialsManager::Instance->SkipAllTutorials = false;
  PlayerManager::Instance->SetCounter(ProgressionKeys::TasksCompletedEver, 0);
  // Far more than the meter needs, so a lack of pieces is not what holds it back.
  Rage::Instance->AddGlimmetToRage(1000, true);
  Drive("tap FrenzyMeter");
  EXPECT_FALSE(Rage::Instance->IsRage());
}

// A dialog dims the floor but lets a press through to the meter behind it.
TEST_F(FrenzyTest, NoneStartsUnderADialog) {
  Rage::Instance->AddGlimmetToRage(1000, true);
  Drive("tap SettingsButton\nwait until /panel == \"SettingsDialog\" within 3\ntap FrenzyMeter");
  EXPECT_FALSE(Rage::Instance->IsRage());
  // The meter is not filled again, so the refused tap has cost it nothing.
  Drive("key back\nwait until /panel == \"\" within 3\nwait 1\ntap FrenzyMeter");
  EXPECT_TRUE(Rage::Instance->IsRage());
}

// Not a FloorFixture, whose SetUp boots the game before a test could turn the tutorials back on.
class FirstFrenzyTest : public support::GameTest {};

TEST_F(FirstFrenzyTest, BeforeTheTapTutorialOnlyForcedPiecesFillTheLastFifth) {
  Game.SetSkipTutorials(false);
  Boot();
  for (int piece = 0; piece < 90; ++piece) Rage::Instance->AddGlimmetToRage(1);
  EXPECT_EQ(Rage::Instance->CurrentGlimmets(), 80);
  Rage::Instance->AddGlimmetToRage(1, true);
  EXPECT_EQ(Rage::Instance->CurrentGlimmets(), 81);
}

TEST_F(FrenzyTest, AnAbsenceFillsTheMeterUpToItsCap) {
  SetConfig("rage_offline_cap", "0.5");
  Reload();
  Rage::Instance->SetRageAmount(101, 5, true);
  const int before = Rage::Instance->CurrentGlimmets();
  // The share of 0.85 is held to the cap of 0.5. Half of 101 is 50.5, which lands on 50.
  Rage::Instance->SetOfflineRage(0.85f);
  EXPECT_EQ(Rage::Instance->CurrentGlimmets() - before, 50) << "halves go to the even number";
}

TEST_F(FrenzyTest, ASkinIsWornAtOnceAndDoublesThePieces) {
  const double price = EarnOnePiece();
  PlayerItemModel skin;
  skin.Name = "skin_golden_gobbert";
  skin.AmountRemaining = 1;
  PlayerManager::Instance->AddItem(skin);
  Game.RunFrames(2);
  EXPECT_EQ(engine::Scenes::FindFirst<GobbertController>()->SkeletonAnim->Data().Name(), skin.Name);
  // This piece is not measured; the one after it must pay double.
  EarnOnePiece();
  EXPECT_NEAR(EarnOnePiece(), 2 * price, 1);
}

}  // namespace
}  // namespace moonmill
