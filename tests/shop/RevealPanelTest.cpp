/*
 * Follows rewards from a granted result to the panel that reveals them. A result is turned into a
 * queue of entries, each entry plays in the animation named for it, and taps on Continue move from
 * one to the next until the panel reports completion and closes. The tests check the queue by
 * itself, then the panel, and finally one box animation without the panel. Timing matters
 * throughout, because a tap that comes while an animation is still running can be absorbed.
 */
#include "data/transactions/GlimmetItemTransaction.h"
#include "shop/RewardsFixture.h"
#include "shop/boxes/PockleLootboxSpineAnimation.h"
#include "shop/reveal/RevealQueue.h"

namespace moonmill {
namespace {

class RevealPanelTest : public RewardsFixture {
 public:
  // Collects the callbacks in the order they arrive, and ExpectFinished relies on "completed"
  // coming before "closed".
  std::vector<std::string> Calls;

  void SetUp() override {
    Enter();
    GlimmetRevealPanel::OnRevealClosed.Add(&Listener, [this] { Calls.emplace_back("closed"); });
  }

  static TransactionResultModel Grant(const engine::OrderedMap<std::string, int32_t>& items) {
    TransactionResultModel result;
    // Applies real transactions, so the player owns the items before the reveal starts. Granting
    // the same card twice therefore makes it a known one.
    for (const auto& [name, amount] : items)
      result.Union(GlimmetItemTransaction(name, amount, true).ApplyTransaction("test", false));
    return result;
  }

  static TransactionResultModel Coins() { return {.Currencies = {{"upgrade", 250}}}; }

  void Reveal(const TransactionResultModel& result, const RevealReplacements& animations = {}) {
    // The completion callback belongs to this one showing, while the "closed" entry comes from the
    // event that SetUp listens to.
    GlimmetRevealPanel::Show(result, PanelBehavior::KeepInStack,
                             {&Listener, [this] { Calls.emplace_back("completed"); }}, {}, animations);
    Game.RunSeconds(1);
  }

  void TapAndWait(double seconds) {
    Drive("tap Continue");
    Game.RunSeconds(seconds);
  }

  void ExpectFinished() {
    EXPECT_THAT(Calls, testing::ElementsAre("completed", "closed"));
    EXPECT_FALSE(Shown("MainPanels/RevealPanel"));
    // Emptied so that a test can reveal again and check the second round by itself.
    Calls.clear();
  }
};

TEST_F(RevealPanelTest, QueuesCurrenciesCardsItemsAndCustomResultsInThatOrder) {
  TransactionResultModel result = Grant({{"rare_02", 1}, {"pockle_1", 1}, {"pockle_2", 1}});
  // Only custom results with something to show make an entry: "points" has an icon and an amount,
  // "speedup" gets its text from the replacements, and "other" is left out.
  result.CustomResult = {
      {"points", engine::Value(12.0)}, {"other", engine::Value(1)}, {"speedup", engine::Value(1)}};
  result.Items.push_back({.Name = "generator_2"});
  result.Items.push_back({.Name = "lootbox_rare", .AmountRemaining = 2});
  // The currency without a name is dropped, and an amount of 1 is shown without a multiplier, so
  // the gem has no text while the coins read x250.
  result.Currencies = {{"hard", 1}, {"", 5}, {"upgrade", 250}};
  // Resources add no entry of their own: the points shown below are the 12 from the custom result,
  // not these 9.
  result.Resources = {{"points", 9}};

  std::vector<std::string> entries;
  // The first map replaces the text of single entries, and the second replaces the animation. Here
  // "pockle" covers both cards, which share one FreeBox entry.
  for (const auto& entry :
       BuildRevealQueue(result, {{"generator_2", "Built"}, {"speedup", "Faster"}}, {{"pockle", "FreeBox"}})) {
    entries.push_back(entry->AnimationName + "|" + entry->SpriteKey + "|" + entry->Localization + "|" +
                      entry->FlyingResourceKey);
  }
  EXPECT_THAT(entries, testing::ElementsAre(
                           "Base|currency_icon_hard||hard", "Base|currency_icon_upgrade|x250|upgrade",
                           "FreeBox|||", "DecorationBox|item_icon_rare_02|Star Fountain|",
                           "Base|item_icon_generator_2|Built|", "Base|item_icon_lootbox_rare|Rare Box x2|",
                           "Base|currency_icon_points|x12|points", "Base|item_icon_speedup|Faster|"));
}

TEST_F(RevealPanelTest, EachEntryWaitsForItsOwnTapAndTheDecorationBoxForTwo) {
  TransactionResultModel result = Grant({{"rare_02", 1}});
  result.Union(Coins());
  Reveal(result);
  EXPECT_EQ(Text("MainPanels/RevealPanel/Base/Text"), "x250");
  // Three inputs in quick succession advance by one entry only. The decoration box is then on
  // screen but still closed, as its hidden icon shows.
  Drive("key back\ntap Continue\ntap Continue\nwait 1");
  EXPECT_TRUE(Shown("DecorationBox/Box"));
  EXPECT_FALSE(Shown("DecorationBox/Icon"));
  // The first tap on the box opens it and the second, further down, ends the reveal, which is why
  // Calls is still empty in between.
  TapAndWait(2);
  EXPECT_EQ(Text("DecorationBox/Text"), "Star Fountain");
  EXPECT_EQ(Text("DecorationBox/DecorationName"), "Star Fountain");
  EXPECT_EQ(Text("DecorationBox/Rarity"), "Rare");
  EXPECT_EQ(Text("DecorationBox/Bonus/Label"), "<sprite name=points>+10%");
  EXPECT_TRUE(Calls.empty());
  TapAndWait(0.5);
  ExpectFinished();
  // The details are switched off on the object itself, not merely hidden by a parent, so the next
  // box starts without them.
  EXPECT_FALSE(Find("DecorationBox/Details").ActiveSelf());
}

// The shop's box leaves the text under the prize empty, so the name must come from elsewhere.
TEST_F(RevealPanelTest, ADecorationFromTheShopIsNamedWithItsRarityAndBonus) {
  GlimmetRevealPanel::Show(Grant({{"epic_01", 1}}), PanelBehavior::KeepInStack, {}, {{"epic_01", ""}});
  Game.RunSeconds(1);
  TapAndWait(2);
  EXPECT_EQ(Text("DecorationBox/Text"), "");
  EXPECT_EQ(Text("DecorationBox/DecorationName"), "Crystal Tree");
  EXPECT_EQ(Text("DecorationBox/Rarity"), "Epic");
  EXPECT_EQ(Text("DecorationBox/Bonus/Label"), "<sprite name=points>+25%");
}

TEST_F(RevealPanelTest, CardsComeNewOnesFirstAndKnownOnesCountTowardsTheirRank) {
  // Makes pockle_1 a known card before the reveal that is being tested.
  Grant({{"pockle_1", 1}});
  Game.RunSeconds(8);
  Reveal(Grant({{"pockle_1", 2}, {"pockle_6", 1}}));
  TapAndWait(2.5);
  EXPECT_EQ(Text("MultiplePocklesBox/PockleName"), "Blot");
  EXPECT_TRUE(Shown("MultiplePocklesBox/Header"));
  EXPECT_EQ(Text("MultiplePocklesBox/Skill/Label"), "Speed Boost");
  // Three cards were pulled, and with the new one on screen the two copies of pockle_1 remain.
  EXPECT_EQ(Text("MultiplePocklesBox/PullsLeft/Label"), "2");

  // A short wait catches the bar before it moves: it starts at 1/3, and the two copies then take
  // it to 3/3.
  TapAndWait(0.9);
  EXPECT_EQ(Text("MultiplePocklesBox/Progress/Label"), "1/3");
  EXPECT_FALSE(Shown("MultiplePocklesBox/Full"));
  Game.RunSeconds(2);
  EXPECT_EQ(Text("MultiplePocklesBox/Progress/Label"), "3/3");
  EXPECT_TRUE(Shown("MultiplePocklesBox/Full"));
  EXPECT_EQ(Text("MultiplePocklesBox/Pulled/Label"), "x2");
  // The header belongs to new cards, and no pulls are left after the last card.
  EXPECT_FALSE(Shown("MultiplePocklesBox/Header"));
  EXPECT_FALSE(Shown("MultiplePocklesBox/PullsLeft"));
  TapAndWait(0.5);
  ExpectFinished();
}

TEST_F(RevealPanelTest, APockleAtItsLastRankShowsAFullBar) {
  Grant({{"pockle_1", 1}});
  Game.RunSeconds(8);
  // At 25 there is no further rank to count towards, so the bar shows a word in place of a
  // fraction.
  PlayerManager::Instance->SetCounter("POCKLE_LEVEL_pockle_1", 25);
  Reveal(Grant({{"pockle_1", 1}}), {{"pockle", "FreeBox"}});
  TapAndWait(2.5);
  EXPECT_EQ(Text("FreeBox/Progress/Label"), "FULL");
  EXPECT_TRUE(Shown("FreeBox/Full"));
}

TEST_F(RevealPanelTest, AnEmptyRevealClosesItselfAndNothingElse) {
  PanelsEvents::ShowPanel("SettingsDialog");
  Game.RunSeconds(1);
  // The second time, the panel exists already.
  for (int time = 0; time < 2; ++time) {
    // Nothing is queued, so the panel must report completion and close without a tap, leaving the
    // dialog below it open.
    Reveal({});
    ExpectFinished();
    Drive("expect /panel == \"SettingsDialog\"");
  }
}

TEST_F(RevealPanelTest, LeavesNoBlankScreenUnderAPanelThatAListenerOpened) {
  PanelsEvents::ShowPanel("SettingsDialog");
  // Opening and closing the dialog first means that the listener later shows a panel that already
  // exists.
  Drive("wait 1\nkey back\nwait 1");
  // Runs while the reveal is closing, so a new panel arrives on top in the middle of it. It shares
  // its owner with the recorder from SetUp, which must still run as well.
  GlimmetRevealPanel::OnRevealClosed.Add(&Listener, [] { PanelsEvents::ShowPanel("SettingsDialog"); });
  Reveal(Coins());
  Drive("tap Continue\nwait 1\nexpect /panel == \"SettingsDialog\"\nkey back\nwait 1");
  // The dialog has been closed again by now, so a reveal panel left underneath would be visible
  // here.
  ExpectFinished();
}

TEST_F(RevealPanelTest, TheSingleBoxShowsOnlyTheFirstCardAndAsNew) {
  // The box is placed under MainPanels and run directly, so the names in the JSON have to match
  // the children of the PockleStage prefab.
  const auto box =
      engine::Instantiate(
          MakePrefab("SingleBox", R"({"Prefab": "rewards/PockleStage", "Name": "SingleBox", "Components": [
    {"$type": "PockleLootboxSpineAnimation", "LootboxAnimation": "Box", "TapButton": "Continue", "GridItem": "Item",
     "TapToContinue": "Prompt", "BoxMainBackground": "Background", "HsvModifier": "Background", "HsvValues": [[0.5, 1, 1]],
     "PockleWhiteFxImage": "WhiteFx", "BrightFade": "Flash", "UnlockedParticle": "Confetti", "WhiteParticle": "Sparks",
     "HeaderLabel": "Header", "NameLabelCanvasGroup": "Info", "NameLabel": "PockleName", "ContainersParent": "Details",
     "PockleInfoHLG": "Perks", "GlimmetValue": "Bonus/Label", "SkillInfoContainer": "Skill", "SkillName": "Skill/Label",
     "SkillIcon": "Skill/Badge"}]})"),
          Find("MainPanels"))
          ->Get<PockleLootboxSpineAnimation>();
  const auto cards = std::make_shared<GlimmetRevealPockleEntryModel>();
  // The order of adding decides what is seen: the name checked below is that of pockle_1, and the
  // second card never gets a turn.
  cards->Add("pockle_1", "item_icon_pockle_1", false, 1);
  cards->Add("pockle_2", "item_icon_pockle_2", false, 1);
  box->RunAniamtion(cards, {&Listener, [this] { Calls.emplace_back("done"); }});

  Game.RunSeconds(1);
  TapAndWait(4.5);
  EXPECT_EQ(Text("SingleBox/PockleName"), "Patch");
  EXPECT_TRUE(Shown("SingleBox/Header"));
  EXPECT_FALSE(Shown("SingleBox/Skill"));
  // The hue is the first number of the only HsvValues entry.
  EXPECT_EQ(box->BoxMainBackground->Material->Hue, 0.5f);
  // One more tap finishes the box although two cards were given, and a tenth of a second is enough
  // for its callback.
  TapAndWait(0.1);
  EXPECT_THAT(Calls, testing::ElementsAre("done"));
  EXPECT_FALSE(Shown("SingleBox/Background"));
}

}  // namespace
}  // namespace moonmill
