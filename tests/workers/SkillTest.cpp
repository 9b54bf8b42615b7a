/*
 * Checks the life of a skill, from the tap through its run and cooldown until it is ready again.
 * Most tests use the skill of pockle_6 and let game time pass to points just before or after a
 * change, adding up the waits since the tap. Between those points they restart, swap the worker or
 * replace the skill, to prove that old timers neither end nor free the wrong one.
 */
#include "tutorials/TutorialsEvents.h"
#include "workers/WorkersFixture.h"
#include "workers/floor/PockleSkillGameplay.h"

namespace moonmill {
namespace {

// The rare pockle_6 works the second machine: its skill runs for 4 seconds and cools down for 6. The
// legendary's cools down for 12.
class Skills : public WorkersFixture {
 protected:
  void SetUp() override {
    WorkersFixture::SetUp();
    Own(Second);
    Grant("pockle_6", 2);
    Game.RunFrames(2);
  }

  // The only one that shows a button.
  static engine::Ref<PockleSkillGameplay> Button() {
    // Gives an empty reference when no button is shown, so IsReady may be called only while there
    // is one.
    for (const auto& button : engine::Scenes::FindAll<PockleSkillGameplay>()) {
      if (button->SkillButton->ActiveSelf()) return button;
    }
    return {};
  }
  static bool IsReady() { return Button()->SkillButtonBehaviour->Interactable; }
  static bool IsRunning() {
    return ManagersSkillsManager::Instance->GetActiveSkillInGenerator(Second) != nullptr;
  }
};

TEST_F(Skills, ASkillRunsAndThenCoolsDown) {
  const double interval = Interval(Second);
  Lines& events = Record();
  Drive("tap UseSkill\nwait 2");
  EXPECT_EQ(Interval(Second), 0.25);
  EXPECT_FALSE(IsReady());
  // Six seconds after the tap the 4 of the skill are over and the cooldown runs until 10. The next
  // wait leads to 10.5, just past it.
  Game.RunSeconds(4);
  EXPECT_EQ(Interval(Second), interval);
  EXPECT_FALSE(IsReady());
  EXPECT_TRUE(Button()->CooldownTimerContainer->ActiveSelf());
  Game.RunSeconds(4.5);
  EXPECT_TRUE(IsReady());
  // Task events depend on what else goes on in the game, so they are left out of the comparison.
  std::erase_if(events, [](const std::string& event) { return event.starts_with("Task"); });
  EXPECT_EQ(events, (Lines{"POCKLE_SKILL_USED pockle_6 generator_2", "skill removed", "skill ready"}));
}

TEST_F(Skills, ARestartEndsTheSkillButNotItsCooldown) {
  EXPECT_TRUE(Button()->TutorialPointer->ActiveSelf());
  Drive("tap UseSkill\nwait 1");
  Restart();
  EXPECT_FALSE(IsRunning());
  EXPECT_FALSE(Button()->TutorialPointer->ActiveSelf());
  // Counted from the tap this is second 6, still cooling down, and the next wait leads to 11, past
  // the end at 10. A cooldown begun anew at the restart would not be over by then.
  Game.RunSeconds(5);
  EXPECT_FALSE(IsReady());
  Game.RunSeconds(5);
  EXPECT_TRUE(IsReady());
}

TEST_F(Skills, TakingUpAStoredUseDoesNotLengthenIt) {
  Drive("tap UseSkill\nwait 2");
  // Two of the 4 seconds are used up. Taken up again from storage, the skill may run only for the
  // other 2, so it is over after 2.1.
  ManagersSkillsManager::Instance->RemoveSkill(Second);
  const auto skill = ManagersSkillsManager::Instance->GetSkillForManager("pockle_6");
  skill->InitializeSkill(Second);
  skill->InitializeTimers();
  EXPECT_TRUE(IsRunning());
  Game.RunSeconds(2.1);
  EXPECT_FALSE(IsRunning());
}

TEST_F(Skills, TheEndOfAReplacedSkillDoesNotEndALongerSuccessor) {
  Drive("tap UseSkill\nwait 1");
  struct LongSkill : ISkill {
    float GetDuration() const override { return 10; }
  };
  const auto longer = std::make_shared<LongSkill>();
  longer->InitializeSkill(Second);
  longer->ApplySkill(0);
  // The first skill would have ended at second 4, and this is second 6. Its timer must not remove
  // the longer one, which began at second 1 and ends at 11.
  Game.RunSeconds(5);
  EXPECT_EQ(ManagersSkillsManager::Instance->GetActiveSkillInGenerator(Second), longer);
  Game.RunSeconds(6);
  EXPECT_FALSE(IsRunning());
}

TEST_F(Skills, TheOldCountdownDoesNotFreeTheNextPockleEarly) {
  Grant("pockle_15");
  Drive("tap UseSkill\nwait 6");
  Pockles()->ChangePockleSelected(Second, "pockle_15");
  // Second 13: the countdown of pockle_6 ended at 10, but the 12 seconds of pockle_15 follow the 4
  // of the skill and last until 16. The next check is at 17.
  Game.RunSeconds(7);
  EXPECT_FALSE(IsReady());
  Game.RunSeconds(4);
  EXPECT_TRUE(IsReady());
}

TEST_F(Skills, TheButtonWorksAfterACommonPockleSatOutTheCooldown) {
  Grant("pockle_3");
  Drive("tap UseSkill\nwait 1");
  Pockles()->ChangePockleSelected(Second, "pockle_3");
  EXPECT_FALSE(IsRunning());
  // pockle_3 brings no skill, so the machine has no button while it works there.
  EXPECT_FALSE(Button());
  Lines& events = Record();
  // The cooldown ends while no button is shown. The returning Pockle must find it over, and it is
  // announced just once.
  Game.RunSeconds(11);
  Pockles()->ChangePockleSelected(Second, "pockle_6");
  EXPECT_TRUE(IsReady());
  EXPECT_EQ(std::ranges::count(events, "skill ready"), 1);
}

TEST_F(Skills, APromotionThatUsesTheLastCardLeavesSkillsOn) {
  RaiseTo("pockle_6", 2);
  SetCoins(1000);
  OpenDialog(Second);
  Drive("tap Train");
  // Zero cards must not be taken for a Pockle that is not owned, or the button would be gone after
  // the restart.
  ASSERT_EQ(Pockles()->GetAmountCards("pockle_6"), 0);
  Restart();
  EXPECT_TRUE(Button());
}

TEST_F(Skills, TheCardFollowsTheSkill) {
  Drive("tap UseSkill\nwait 1");
  const auto card = OpenDialog(Second)->SelectedPockleGridItem;
  EXPECT_EQ(card->ManagerSkillText->Text(), "In use");
  // Second 6 falls in the cooldown, so the card shows its timer. By second 12 the text has to be
  // visible again, not merely changed.
  Game.RunSeconds(5);
  EXPECT_TRUE(card->ManagerSkillTimer->IsRunning());
  Game.RunSeconds(6);
  EXPECT_EQ(card->ManagerSkillText->Text(), "Ready!");
  EXPECT_TRUE(card->ManagerSkillText->Object().ActiveInHierarchy());
}

// Uses the plain fixture, as the one above already grants pockle_6. A tutorial completed before
// that Pockle is owned opens nothing, and neither does owning it until the next completion.
TEST_F(WorkersFixture, SkillsOpenAtTheFirstTutorialCompletedWithTheRarePockle) {
  const auto buttonsShown = [] {
    return std::ranges::count_if(engine::Scenes::FindAll<PockleSkillGameplay>(),
                                 [](const auto& button) { return button->SkillButton->ActiveSelf(); });
  };
  Grant("pockle_12");
  TutorialsEvents::OnTutorialCompleted.Raise("any");
  Grant("pockle_3");
  Grant("pockle_6");
  EXPECT_EQ(buttonsShown(), 0);
  TutorialsEvents::OnTutorialCompleted.Raise("any");
  EXPECT_EQ(buttonsShown(), 1);
}

}  // namespace
}  // namespace moonmill
