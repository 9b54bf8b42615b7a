/*
 * Checks the widgets that show and train Pockles: the dialog with its icons and badges, the entry
 * paid by ads, the selection strip of a row, and smaller markers. The fixture gives one card of
 * pockle_1 and 1000 coins, so the first level costs 110 and the second 220. Tests tap through
 * driver scripts or call a widget's method directly, then compare its texts with level, coins and
 * cards. Many leave the widget open while the roster changes, to prove that it refreshes by
 * itself.
 */
#include "core/widgets/InGameNotificationManager.h"
#include "drive/bot/Training.h"
#include "workers/WorkersFixture.h"
#include "workers/badges/NewPockleDotNotification.h"
#include "workers/cards/ManagerSelection.h"
#include "workers/cards/PockleBonusGridItem.h"
#include "workers/cards/PockleGridItem.h"
#include "workers/cards/PockleUpgradeArrow.h"

namespace moonmill {
namespace {

class Cards : public WorkersFixture {
 protected:
  void SetUp() override {
    WorkersFixture::SetUp();
    Grant("pockle_1");
    SetCoins(1000);
  }

  static int Level() { return Pockles()->GetPockleLevel("pockle_1"); }
  static engine::Ref<engine::SceneObject> Blank() { return engine::SceneObject::Create("Blank"); }

  // Joins the names of all badges that are on, so an icon with two badges at once fails the
  // comparison.
  static std::string Badge(const engine::Ref<PockleIconGridItem>& icon) {
    std::string shown;
    for (const auto& badge : icon->NotificationHandler->Notifications) {
      if (badge->IsEnable()) shown += badge->Content->Name;
    }
    return shown;
  }

  // With a paid button.
  static engine::Ref<PockleGridItem> AdEntry() {
    const auto entry = engine::Instantiate(engine::Prefab("workers/PockleGridItem"))->Get<PockleGridItem>();
    // The button and the cost label have to be set before the entry is initialized.
    entry->UpgradePockleButton = Blank()->Add<engine::Button>();
    entry->UpgradeCost = Blank()->Add<engine::Label>();
    entry->InitializePockleGridItem(Pockles()->GetPockleModel("pockle_1"));
    return entry;
  }
};

TEST_F(Cards, APromotionWaitsForItsCardsAndUsesThemUp) {
  const auto dialog = OpenDialog(First);
  const auto card = dialog->SelectedPockleGridItem;
  Drive("tap Train");
  // The first level costs 110, and 1000 - 110 leaves 890.
  EXPECT_EQ(Coins(), 890);
  EXPECT_EQ(card->UpgradeCostTitle->Text(), "PROMOTE");
  EXPECT_FALSE(card->ManagerButton->Interactable);
  // Called directly, past the disabled button: the promotion needs 2 cards and only 1 is held, so
  // the level stays at 2.
  card->UpgradeManager();
  EXPECT_EQ(Level(), 2);

  Grant("pockle_1", 2);
  Lines& events = Record();
  card->UpgradeManager();
  // The promotion is reported first, with the level it starts from, then the upgrade with the
  // level reached.
  EXPECT_EQ(events, (Lines{"POCKLE_POCKLE_PROMOTED pockle_1 2", "bonus", "level",
                           "POCKLE_POCKLE_UPGRADED pockle_1 3 panel", "rank"}));
  // The promotion costs 220, so 890 becomes 670. Of the 1 + 2 cards held it takes 2, which leaves
  // 1 of the 4 for the next rank.
  EXPECT_EQ(Coins(), 670);
  EXPECT_EQ(dialog->SelectedPockleIconGridItem->CardsAmount->Text(), "1/4");
  EXPECT_EQ(dialog->SelectedPockleIconGridItem->PockleSkeleton->Skin(), "rank_2");
}

TEST_F(Cards, ACardThatArrivesWhileTheDialogShowsCountsAtOnce) {
  RaiseTo("pockle_1", 2);
  const auto dialog = OpenDialog(First);
  EXPECT_FALSE(dialog->SelectedPockleGridItem->ManagerButton->Interactable);
  // The dialog is not opened again, so the card count and the button have to follow the grant by
  // themselves.
  Grant("pockle_1");
  EXPECT_EQ(dialog->SelectedPockleIconGridItem->CardsAmount->Text(), "2/2");
  Drive("tap Train");
  EXPECT_EQ(Level(), 3);

  // The first card of another Pockle of the machine unlocks its slot.
  const auto slot = dialog->PockleGridItems.at(1);
  // Makes sure that the slot belongs to pockle_7 before its lock is judged.
  ASSERT_EQ(slot->GetPockleId(), "pockle_7");
  Grant("pockle_7");
  EXPECT_FALSE(slot->LockedContent.at(0)->ActiveSelf());
}

// A promotion may take every card that a Pockle holds; it stays at work, and the bot goes on levelling it.
TEST_F(Cards, APockleWithoutCardsIsStillTrained) {
  RaiseTo("pockle_1", 2);
  Grant("pockle_1");
  OpenDialog(First);
  Drive("tap Train");
  ASSERT_EQ(Level(), 3);
  // The promotion took both cards. Code that reads zero cards as not owned would leave this Pockle
  // out of the bot's choice.
  ASSERT_EQ(Pockles()->GetAmountCards("pockle_1"), 0);
  const std::optional<drive::Training> next = drive::ChooseTraining(drive::Habits());
  ASSERT_TRUE(next);
  EXPECT_EQ(next->Pockle, "pockle_1");
  EXPECT_TRUE(next->LevelUp);
}

TEST_F(Cards, QuickPurchasesLeaveTheBonusInItsPlace) {
  Grant("pockle_1", 5);
  const auto card = OpenDialog(First)->SelectedPockleGridItem;
  // The resting place is read before any purchase, while the label is not moving.
  const float place = card->BonusLabel->Object().Position().X;
  // The last two taps come back to back, so a new bonus animation starts while the previous one is
  // under way. The label must still end in its old place and fully visible. Three purchases lead
  // to level 4 and its bonus of 8.
  Drive("tap Train\nwait 1.2\ntap Train\ntap Train\nwait 2");
  EXPECT_EQ(card->BonusLabel->Text(), "X8");
  EXPECT_FLOAT_EQ(card->BonusLabel->Object().Position().X, place);
  EXPECT_EQ(card->BonusLabel->Alpha(), 1);
}

TEST_F(Cards, NothingIsSoldAtTheHighestLevel) {
  RaiseTo("pockle_1", 6);
  const auto dialog = OpenDialog(First);
  EXPECT_TRUE(dialog->SelectedPockleGridItem->MaxedContent.at(0)->ActiveSelf());
  // The cards are full, where a "MAX" would say that the levels are over too.
  EXPECT_EQ(dialog->SelectedPockleIconGridItem->CardsAmount->Text(), "FULL");
  // Called directly, since the maxed card offers nothing to tap.
  dialog->SelectedPockleGridItem->UpgradeManager();

  const auto entry = AdEntry();
  // At the highest level the ad call must return before it subscribes to anything, or the count
  // would grow.
  const int subscriptions = engine::Subscribers::Total();
  entry->LevelUpWithAd();
  EXPECT_EQ(engine::Subscribers::Total(), subscriptions);
  entry->OnLevelUp();
  entry->DoUpgradePockle();
  Game.RunSeconds(0.5);
  EXPECT_EQ(Level(), 6);
  EXPECT_EQ(Coins(), 1000);
}

TEST_F(Cards, TheAdEntryCrossesARankWithoutCards) {
  RaiseTo("pockle_1", 2);
  const auto entry = AdEntry();
  Lines& events = Record();
  entry->OnLevelUp();
  // No promotion event here: this way across the rank uses no cards, so the single card is still
  // held afterwards. The coins are charged as usual, 1000 - 220 = 780.
  EXPECT_EQ(events, (Lines{"bonus", "level", "POCKLE_POCKLE_UPGRADED pockle_1 3 ad"}));
  EXPECT_EQ(Coins(), 780);
  EXPECT_EQ(Pockles()->GetAmountCards("pockle_1"), 1);
  Game.RunSeconds(1);
  EXPECT_EQ(entry->CurrentBonus->Text() + entry->NextBonus->Text(), "x7x8");
  // A Pockle's level reads as it does on its card.
  EXPECT_EQ(entry->PockleLevel->Text(), "LVL 3");
}

TEST_F(Cards, TheDialogChangesTheWorkerAndItsBadgesFollow) {
  Grant("pockle_12");
  const auto dialog = OpenDialog(First);
  const auto& icons = dialog->PockleGridItems;
  // The machine has three Pockles, so the fourth icon stays hidden.
  EXPECT_FALSE(icons.at(3)->Object().ActiveSelf());
  EXPECT_EQ((Lines{Badge(icons[0]), Badge(icons[1]), Badge(icons[2])}), (Lines{"Working", "", "New"}));
  // pockle_7 has no cards yet, so choosing it leaves the worker as it was.
  Drive("tap Choice2");
  EXPECT_EQ(Pockles()->GetPockleInGenerator(First), "pockle_1");

  Drive("tap Choice3");
  EXPECT_EQ(dialog->SelectedPockleIconGridItem->GetPockleId(), "pockle_12");
  EXPECT_EQ(dialog->SelectedPockleGridItem->ManagerName->Text(), "Mumble");
  // No longer at work, pockle_1 shows what it can do next: a level for coins, then a promotion
  // once it has 2 cards at level 2. Without coins neither can be bought and the badge goes.
  EXPECT_EQ(Badge(icons[0]), "LevelUp");
  RaiseTo("pockle_1", 2);
  Grant("pockle_1");
  EXPECT_EQ(Badge(icons[0]), "Promote");
  SetCoins(0);
  EXPECT_EQ(Badge(icons[0]), "");
}

TEST_F(Cards, OneVideoPaysOneLevelAndAdRemovalNeedsNone) {
  const auto entry = AdEntry();
  Game.RunSeconds(1);
  entry->LevelUpWithAd();
  // A single step after five seconds shows that one video is not paid out twice.
  Game.RunSeconds(5);
  EXPECT_EQ(Level(), 2);

  Drive("service ads offline");
  // With ads removed the level comes at once, although the ad service is offline. The coins stay
  // at 1000 through both levels.
  Player()->SetCounter("Purchased_no_ads", 1);
  entry->LevelUpWithAd();
  Game.RunSeconds(0.2);
  EXPECT_EQ(Level(), 3);
  EXPECT_EQ(Coins(), 1000);
}

TEST_F(Cards, SettingAnIconUpAgainAddsNoSubscriptions) {
  // A Pockle of no machine on this floor.
  ExpectWarning("Unable to get generator current index");
  ExpectWarning("Unable to get pockle selected");
  const auto dialog = OpenDialog(First);
  // Counted once the dialog is open, so that setting it up again for the same machine has to leave
  // the total unchanged.
  const int subscriptions = engine::Subscribers::Total();
  dialog->InitializePocklesDialog(First);
  Game.RunFrames(2);
  EXPECT_EQ(engine::Subscribers::Total(), subscriptions);

  dialog->InitializePocklesDialog(Second);
  EXPECT_EQ(dialog->AutomatedLabel->Text(), "Not automated");
  EXPECT_EQ(Badge(dialog->PockleGridItems.at(0)), "");

  // The first level gives the last machine no Pockles.
  dialog->InitializePocklesDialog("generator_8");
  // With no Pockle to show, the large card is hidden, and it must come back for a machine that has
  // one.
  EXPECT_FALSE(dialog->SelectedPockleGridItem->Object().ActiveSelf());
  dialog->InitializePocklesDialog(First);
  EXPECT_TRUE(dialog->SelectedPockleGridItem->Object().ActiveSelf());
}

TEST_F(Cards, ARowsStripClosesOnAChoice) {
  Grant("pockle_7");
  Drive("tap UpgradesTab\nwait 1.5");
  const auto strip = engine::Scenes::FindAll<ManagerSelection>().at(0);
  // The first choice is the worker already there, so the strip has to close even when nothing
  // changes.
  for (const char* choice : {"Choice1", "Choice2"}) {
    strip->OpenSelection();
    Drive(std::string("wait 0.6\ntap ") + choice);
    EXPECT_FALSE(strip->ManagerSelectionPanel->ActiveSelf());
  }
  EXPECT_EQ(Pockles()->GetPockleInGenerator(First), "pockle_7");
}

TEST_F(Cards, TheArrowTheBonusLineAndTheDotReadTheRoster) {
  const auto arrow = Blank()->Add<PockleUpgradeArrow>();
  arrow->Arrow = Blank();
  arrow->InitializePockleUpgradeArrow(First);
  EXPECT_TRUE(arrow->Arrow->ActiveSelf());
  // One coin short of the price of 110. The arrow is not initialized again, so it has to react to
  // the coins.
  SetCoins(109);
  EXPECT_FALSE(arrow->Arrow->ActiveSelf());

  const auto line = Blank()->Add<PockleBonusGridItem>();
  line->BonusDescription = Blank()->Add<engine::Label>();
  line->BonusRequirement = Blank()->Add<engine::Label>();
  line->CheckIcon = Blank();
  // Only one Pockle of this machine is owned, so the first line is checked and the second is not.
  // The text also changes from singular to plural.
  for (const int needed : {1, 2}) {
    line->InitializePockleBonus(First, needed);
    EXPECT_EQ(line->CheckIcon->ActiveSelf(), needed == 1);
    EXPECT_EQ(line->BonusRequirement->Text(), needed == 1 ? "1 Pockle" : "2 Pockles");
  }

  Grant("pockle_12");
  InGameNotificationManager::Instance->ShowNotification("dot");
  const auto icon = Blank()->Add<PockleIconGridItem>();
  const auto dot = icon->Object().Add<NewPockleDotNotification>();
  dot->NotificationId = "dot";
  dot->Notif = Blank();
  // The same icon is set up for both Pockles in turn, so the dot must also go out. Only pockle_12
  // is new, since pockle_1 went straight to work.
  for (const std::string pockleId : {"pockle_12", "pockle_1"}) {
    icon->InitializePockleIcon(Pockles()->GetPockleModel(pockleId), First);
    dot->Initialize();
    EXPECT_EQ(dot->IsActive(), pockleId == "pockle_12");
  }
}

}  // namespace
}  // namespace moonmill
