/*
 * Checks how configuration text becomes test flags and when a variant is reported to analytics.
 * Flags are configured before Boot, while the variant is changed in the running game and picked up
 * by StartLoading.
 */
#include "data/title/TitleManager.h"
#include "progression/LevelFixture.h"
#include "telemetry/abtests/AbTestManager.h"

namespace moonmill {

namespace {

using AbTestFlagsTest = LevelFixture;

TEST_F(AbTestFlagsTest, OnlyTheExactTextOneIsOn) {
  SetConfig("skip_intro", "true");
  SetConfig("ad_bonus_in_hud", "1");
  SetConfig("use_button_for_ad_upgrade", "01");
  SetConfig("milestones_progression", "");
  Boot();
  const auto flags = AbTestManager::Instance;
  EXPECT_TRUE(flags->AdBonusInHud());
  EXPECT_FALSE(flags->SkipTutorials() || flags->UseButtonForAdUpgrade() || flags->MilestonesProgression());
}

TEST_F(AbTestFlagsTest, EachVariantIsReportedOnce) {
  Boot();
  AnalyticsManager::Instance->AnalyticsServices.push_back(Analytics);
  // Neither "none" nor an empty variant is reported, and the last B stays silent although C came
  // between, so more than the latest variant is remembered.
  for (const char* variant : {"none", "B", "B", "", "C", "B"}) {
    TitleManager::Instance->SetValue("variant", variant);
    AbTestManager::Instance->StartLoading();
  }
  EXPECT_THAT(Analytics->Events, testing::ElementsAre("ABTEST_VARIANT_SET B", "ABTEST_VARIANT_SET C"));
}

}  // namespace

}  // namespace moonmill
