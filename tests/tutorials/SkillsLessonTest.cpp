#include "data/transactions/GlimmetItemTransaction.h"
#include "engine/scene/Scenes.h"
#include "factory/FloorFixture.h"
#include "shop/reveal/GlimmetRevealPanel.h"
#include "tutorials/TutorialsManager.h"
#include "workers/PocklesManager.h"
#include "workers/floor/PockleSkillGameplay.h"

namespace moonmill {
namespace {

// The first two machines and the first Pockle with a skill, and every lesson done but that of skills.
class SkillsLessonTest : public FloorFixture {
 protected:
  void SetUp() override {
    Game.SetSkipTutorials(false);
    FloorFixture::SetUp();
    for (const TutorialHandler& tutorial : TutorialsManager::Instance->Tutorials) {
      if (tutorial.TutorialId != Lesson) TutorialsManager::Instance->SkipTutorial(tutorial.TutorialId);
    }
    // Owned from the start, so that no show of its arrival takes the player to the floor.
    GlimmetItemTransaction("pockle_6", 1, true).ApplyTransaction("Test", false);
    Own(2);
    Drive("repeat 3 wait 1; tap Close until /panel == \"\" within 5");
  }

  static std::string Stage() { return TutorialsManager::Instance->StageRunning(); }

  static bool BadgePoints() {
    for (const engine::Ref<PockleSkillGameplay>& skill : engine::Scenes::FindAll<PockleSkillGameplay>()) {
      if (skill->SkillButton->ActiveInHierarchy() && skill->TutorialPointer->ActiveInHierarchy()) return true;
    }
    return false;
  }

  static constexpr const char* Lesson = "08_ManagerSkills";
};

// A reveal closes in the shop: the lesson about its badge waits for the floor, and for the badge.
TEST_F(SkillsLessonTest, WaitsUntilTheFloorShowsTheBadgeThatItNames) {
  // The calendar shows whenever the floor is entered with a day to claim.
  Drive(
      "repeat 3 wait 1; tap Close until /panel == \"\" within 5\ntap ShopTab until /screen == \"SHOP\" "
      "within 5");
  GlimmetRevealPanel::OnRevealClosed.Raise();
  Game.RunSeconds(2);
  EXPECT_EQ(Stage(), "");

  Drive(
      "tap WorkshopTab until /screen == \"WORKSHOP\" within 5\nwait 1\ntap Close until /panel == \"\" within "
      "5");
  if (PocklesManager::Instance->GetPockleInGenerator("generator_2") != "pockle_6") {
    EXPECT_EQ(Stage(), "");
    PocklesManager::Instance->ChangePockleSelected("generator_2", "pockle_6");
  }
  Game.RunSeconds(2);
  EXPECT_EQ(Stage(), "08_00");
  EXPECT_TRUE(BadgePoints());
}

}  // namespace
}  // namespace moonmill
