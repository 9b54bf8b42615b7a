/*
 * Plays the decoration features on the real map: bonuses, the picker, previews, moves and the
 * hints at locked pedestals. The tests start at level 1, where islet b1 is open and b2, b3 and b6
 * are not, and act through the manager, the cards or scripted taps. Placed reads what the manager
 * holds and Shown what the scene draws, and the two may differ during a preview.
 */
#include "core/widgets/InfoBubbleDialog.h"
#include "data/transactions/GlimmetItemTransaction.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Canvas.h"
#include "factory/generators/GeneratorManager.h"
#include "progression/MapFixture.h"
#include "progression/decorations/DecorationGridItem.h"
#include "progression/decorations/DecorationsDialog.h"
#include "progression/decorations/DecorationsManager.h"
#include "shell/dialogs/PanelManagerInstance.h"

namespace moonmill {
namespace {

class DecorationsTest : public MapFixture {
 protected:
  // Output of the first generator over an interval of 1000. Dividing two readings cancels the
  // generator's own rate and leaves the decoration factor, such as 1.25 for a 25% bonus.
  static double Production() {
    const auto generators = GeneratorManager::Instance;
    return generators->GetGeneratorProductionPerInterval(*generators->GetGenerators().front(), 1000);
  }
  static std::string Shown(const std::string& slot) {
    return Named<MapDecoration>(slot)->DecorationRenderer->Sprite.Name();
  }
  static std::string Placed(const std::string& slot) {
    return DecorationsManager::Instance->GetDecorationNameInIndex(slot);
  }

  // An empty result means that no card has this id, which is also how a test sees that the picker
  // did not open.
  static engine::Ref<DecorationGridItem> Card(const std::string& id) {
    for (const auto& card : engine::Scenes::FindAll<DecorationGridItem>()) {
      if (card->GetDecorationId() == id) return card;
    }
    return {};
  }

  void StartDecorating(std::initializer_list<const char*> owned) {
    StartAtLevel(1);
    // The grants come before the tap on the tab, so the decoration screen opens with them already
    // owned.
    for (const char* id : owned) GlimmetItemTransaction(id, 1, true).ApplyTransaction("Test", false);
    Drive("wait 3\ntap DecorationTab\nwait 1");
  }
  void Edit(const std::string& slot) {
    // The map is centred on the slot first, since the tap needs its button on the screen.
    LookAt(slot);
    Drive("tap " + slot + "_DecorationButton/Edit\nwait 1");
  }
  void ClosePicker() { Drive("tap BackDeco\nwait 1"); }
};

TEST_F(DecorationsTest, BonusesCountInReachedSlotsAndSurviveARestart) {
  StartAtLevel(1);
  const double bare = Production();
  DecorationsManager::Instance->ChangeDecoration("b1_d0", "epic_01");
  EXPECT_NEAR(Production() / bare, 1.25, 1e-3);
  // The rare bonus takes the place of the epic one, so the ratio becomes 1.1 and not 1.25 * 1.1 =
  // 1.375. The legendary goes to a slot that is not reached and adds nothing.
  DecorationsManager::Instance->ChangeDecoration("b1_d0", "rare_01");
  DecorationsManager::Instance->ChangeDecoration("b3_d0", "legendary_01");

  Restart();
  Game.RunFrames(2);
  EXPECT_EQ(Shown("b1_d0"), "rare_01");
  EXPECT_NEAR(Production() / bare, 1.1, 1e-3);

  // That slot is not reached, so its bonus was never applied and must not be undone.
  DecorationsManager::Instance->ChangeDecoration("b3_d0", "empty_slot");
  EXPECT_NEAR(Production() / bare, 1.1, 1e-3);
}

TEST_F(DecorationsTest, ThePickerListsThePlacedThenTheOwnedByRarityAndTheLockedLast) {
  StartDecorating({"rare_03", "epic_02"});
  Edit("b2_d0");
  // At this level b2 is still locked, so the tap on its pedestal brings up no cards.
  EXPECT_FALSE(Card("rare_03"));

  Edit("b1_d1");
  std::string order;
  for (const auto& card : engine::Scenes::FindAll<DecorationGridItem>())
    order += card->GetDecorationId() + " ";
  // Here common_04 is the placed one, epic_02 to common_03 fall in rarity, and the order starts
  // again from legendary_01 for the locked ones.
  EXPECT_EQ(order,
            "common_04 epic_02 rare_03 common_02 common_01 common_03 legendary_01 epic_01 epic_03 rare_01 "
            "rare_02 rare_04 ");
  EXPECT_TRUE(Card("common_04")->EquippedObject->ActiveSelf());
  EXPECT_TRUE(Card("rare_01")->LockedObject->ActiveSelf());
  EXPECT_FALSE(Card("rare_01")->ChangeObject->ActiveSelf());
  EXPECT_EQ(Card("rare_03")->BonusLabel->Text(), "<sprite name=points>+10%");

  // The first opening marks the new card and also counts as having seen it, so the dot is gone
  // when the picker is opened again.
  EXPECT_TRUE(Card("rare_03")->NotificationDot->Notif->ActiveSelf());
  ClosePicker();
  Edit("b1_d1");
  EXPECT_FALSE(Card("rare_03")->NotificationDot->Notif->ActiveSelf());
  EXPECT_EQ(Card("rare_03")->Object().Scale().X, 1);
}

TEST_F(DecorationsTest, APreviewEndsWithThePicker) {
  StartDecorating({});
  const double before = Production();
  Edit("b1_d1");
  // This card is not owned, yet it can be previewed: the sprite changes while production stays
  // exactly the same.
  Card("legendary_01")->SelectDecoration();
  Game.RunFrames(2);
  EXPECT_EQ(Shown("b1_d1"), "legendary_01");
  EXPECT_EQ(Production(), before);
  ClosePicker();
  EXPECT_EQ(Shown("b1_d1"), "common_04");
}

TEST_F(DecorationsTest, ALockedPedestalSaysWhatOpensIt) {
  StartDecorating({});
  // Joins the text of all visible hint labels, so a second bubble on the screen would make the
  // comparison fail.
  const auto hint = [] {
    std::string shown;
    for (const auto& label : engine::Scenes::FindAll<engine::Label>()) {
      if (label->Object().ActiveInHierarchy() &&
          label->Object().Path().find("HintBubble") != std::string::npos)
        shown += label->Text();
    }
    return shown;
  };
  for (const auto& [slot, text] : {std::pair{"b2_d0", "Clear this islet to decorate it"},
                                   {"b6_d0", "Reopen the old mine to decorate it"}}) {
    Edit(slot);
    EXPECT_EQ(hint(), text) << slot;
    EXPECT_EQ(PanelManagerInstance::Instance->IsSomethingShowing(), false) << slot;
    // Gives the first hint time to go, or its text would be joined to that of the next slot.
    Game.RunSeconds(5);
  }
}

// The map pans, so a slot may stand at either edge of the screen.
TEST_F(DecorationsTest, TheHintStaysOnTheScreenAndPointsAtItsPedestal) {
  StartDecorating({});
  // Gives an object's bounds on the screen, through the view that draws it, so that map objects
  // and dialogs can be compared.
  const auto screenRect = [](const engine::SceneObject& object) {
    return engine::LocalToScreen(object, engine::ViewOf(object)).Bounds(object.LocalRect());
  };
  for (const engine::Vec2 size : {engine::Vec2{540, 960}, engine::Vec2{540, 1260}}) {
    engine::Screen::Resize(size);
    // From the centred slot the finger moves 200 to the left, then 200 to the right, which carries
    // the pedestal toward either edge.
    for (const char* drag : {"drag 400 600 200 600", "drag 200 600 400 600"}) {
      LookAt("b6_d0");
      Drive(std::string(drag) + "\nwait 1\ntap b6_d0_DecorationButton/Edit\nwait 1");
      const auto hint = engine::Scenes::FindFirst<InfoBubbleDialog>();
      ASSERT_TRUE(hint) << drag;
      const engine::Rect shown = screenRect(hint->Object());
      const engine::Rect safe = engine::Screen::SafeArea();
      EXPECT_GE(shown.Min.X, safe.Min.X) << size.Y << " " << drag;
      EXPECT_LE(shown.Max.X, safe.Max.X) << size.Y << " " << drag;
      // The bubble may be pushed aside to stay in the safe area, but its tail has to remain within
      // 2 of the pedestal's centre.
      const float slot = screenRect(*engine::Scenes::Find("b6_d0_DecorationButton")).Centre().X;
      EXPECT_NEAR(screenRect(*hint->Object().Find("Tail")).Centre().X, slot, 2) << size.Y << " " << drag;
      Game.RunSeconds(5);
    }
  }
}

TEST_F(DecorationsTest, ARareDecorationMovesOnlyWhenConfirmed) {
  StartDecorating({"epic_02"});
  // Only one epic_02 is owned, so placing it in b1_d1 has to take it out of b1_d0.
  DecorationsManager::Instance->ChangeDecoration("b1_d0", "epic_02");
  Edit("b1_d1");
  Card("epic_02")->ChangeDecoration();
  // Going back from the confirmation leaves the slot with the common_04 it had.
  Drive("wait 1\nexpect /panel == \"ConfirmationDialog\"\nkey back\nwait 1");
  EXPECT_EQ(Placed("b1_d1"), "common_04");

  Card("epic_02")->ChangeDecoration();
  Drive("wait 1\ntap GreenButtonSmartBack\nwait 1");
  ClosePicker();
  // After the confirmed move the old slot holds empty_slot, in the manager as well as in the
  // scene.
  EXPECT_EQ(Placed("b1_d0"), "empty_slot");
  EXPECT_EQ(Shown("b1_d0"), "empty_slot");
  EXPECT_EQ(Placed("b1_d1"), "epic_02");
  EXPECT_EQ(Shown("b1_d1"), "epic_02");
}

}  // namespace
}  // namespace moonmill
