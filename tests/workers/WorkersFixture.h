/*
 * Boots the game on a small upgrade table and gives worker tests short ways to set up state and
 * read it back. SetUp installs the table before Boot, and the helpers then work through the live
 * managers, so they need a booted game. Tests can grant cards, coins, levels or machines, then
 * read production figures, open the dialog or record the order of events.
 */
#pragma once

#include "core/analytics/AnalyticsManager.h"
#include "data/player/GlimmetPlayerManager.h"
#include "data/transactions/GlimmetItemTransaction.h"
#include "engine/scene/Scenes.h"
#include "factory/generators/GlimmetGeneratorManager.h"
#include "factory/idle/IdleUserManager.h"
#include "support/EventRecorder.h"
#include "support/GameTest.h"
#include "workers/PocklesManager.h"
#include "workers/dialog/PocklesDialog.h"
#include "workers/skills/ManagersSkillsManager.h"

namespace moonmill {

// The real factory, with the first machine owned. It lists the common pockle_1 and pockle_7 and the epic
// pockle_12; the second lists the common pockle_3, the rare pockle_6 and the legendary pockle_15.
// Every rarity has ranks at levels 1, 3 (2 cards) and 5 (4 cards), and ends at 6.
class WorkersFixture : public support::GameTest {
 protected:
  static constexpr const char* First = "generator_1";
  static constexpr const char* Second = "generator_2";
  using Lines = std::vector<std::string>;

  void SetUp() override {
    SetTables(6);
    Boot();
    Game.RunSeconds(1);
  }

  // Builds a JSON array with one entry per rarity, differing only in Rarity and SkillCooldown,
  // which is 3 * rarity: 3, 6, 9 and 12. The first pass opens the array, later ones add a comma,
  // and the bracket is closed after the loop.
  void SetTables(int maxLevel) {
    std::string tables;
    for (int rarity = 1; rarity <= 4; ++rarity) {
      // The inner parentheses make a std::string first; without them two char pointers would be
      // added, which does not compile.
      tables += (rarity == 1 ? "[" : ",") + (R"({"Rarity": )" + std::to_string(rarity)) +
                R"(, "MaxLevel": )" + std::to_string(maxLevel) + R"(,
          "CardsLimit": 6, "CostMultPerLevel": 10, "CostMultPerTier": 100, "BonusMultPerLevel": 1, "BonusMultPerTier": 2,
          "SkillMultiplier": 3, "SkillDuration": 4, "SkillCooldown": )" +
                std::to_string(3 * rarity) + R"(,
          "TierProgression": [{"Level": 1}, {"Level": 3, "AmountCards": 2}, {"Level": 5, "AmountCards": 4}],
          "SkinProgression": [{"Level": 1, "SkinId": "rank_1"}, {"Level": 3, "SkinId": "rank_2"}]})";
    }
    SetConfig("pockles_upgrades", tables + "]");
  }

  // Each accessor looks its manager up anew, so no reference is held here across the Restart in
  // Own.
  static engine::Ref<PocklesManager> Pockles() { return PocklesManager::Instance; }
  static engine::Ref<GlimmetPlayerManager> Player() { return GlimmetPlayerManager::Instance; }
  static engine::Ref<GlimmetGeneratorManager> Generators() { return GlimmetGeneratorManager::Current(); }
  static int Coins() { return Player()->GetCurrencyBalance("upgrade"); }
  // ChangeCurrency takes a difference: with 30 coins, SetCoins(10) passes -20.
  static void SetCoins(int amount) { Player()->ChangeCurrency("upgrade", amount - Coins()); }
  static void Grant(const std::string& pockleId, int cards = 1) {
    GlimmetItemTransaction(pockleId, cards, true).ApplyTransaction("", false);
  }

  // Does nothing if the level is already reached. The target must be reachable, since the loop
  // ends only when the level gets there.
  static void RaiseTo(const std::string& pockleId, int level) {
    while (Pockles()->GetPockleLevel(pockleId) < level) Pockles()->LevelUpPockle(pockleId, false);
  }

  // Owns the machine, with no reward in the way.
  void Own(const std::string& generator) {
    IdleUserManager::Instance->GetGeneratorFromUser(generator)->Amount = 1;
    Restart();
    Game.RunSeconds(1);
  }

  static double PiecePrice(const std::string& generator) {
    return Generators()->GetGeneratorProductionPerInterval(*Generators()->GetGeneratorByName(generator), 1);
  }
  static double Interval(const std::string& generator) {
    return Generators()->GetProductionInterval(*Generators()->GetGeneratorByName(generator));
  }

  // The game runs 0.6 seconds before the lookup; at(0) throws if no dialog is found.
  engine::Ref<PocklesDialog> OpenDialog(const std::string& generator) {
    PocklesDialog::Show(generator);
    Game.RunSeconds(0.6);
    return engine::Scenes::FindAll<PocklesDialog>().at(0);
  }

  // From here on, the Pockles' events and their analytics in the order in which they come.
  Lines& Record() {
    // The listeners and the analytics list share ownership of the recorder, which keeps the
    // returned reference valid after this method ends.
    const auto recorder = std::make_shared<EventRecorder>();
    // Replaces the whole list of services, so analytics go to this recorder alone.
    AnalyticsManager::Instance->AnalyticsServices = {recorder};
    const auto note = [&](auto& event, const char* name) {
      event.Add(&Listener, [recorder, name] { recorder->Events.emplace_back(name); });
    };
    note(PocklesManager::OnPockleUnlocked, "unlocked");
    note(PocklesManager::OnPockleEarned, "earned");
    note(PocklesManager::OnPockleLevelUp, "level");
    note(PocklesManager::OnPockleRankUp, "rank");
    note(PocklesManager::OnPockleBonusChanged, "bonus");
    note(PocklesManager::OnPockleChanged, "changed");
    note(ManagersSkillsManager::OnSkillRemoved, "skill removed");
    note(ManagersSkillsManager::OnSkillReady, "skill ready");
    return recorder->Events;
  }
};

}  // namespace moonmill
