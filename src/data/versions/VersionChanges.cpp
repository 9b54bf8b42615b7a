/*
 * Carries out the save upgrades themselves, on the counters, flags, items and tutorials of the
 * player. The steps that write to the game's own player store return early when it is absent,
 * after the base call has logged them. The step for 0.14 joins two configuration documents into
 * upgrade tables, caps the levels by them, and then works out from the capped levels how many
 * cards the reached ranks have cost.
 */
#include "data/versions/VersionChanges.h"

#include "core/helpers/ConfigHelper.h"
#include "core/helpers/TimeHelper.h"
#include "data/items/ItemsManager.h"
#include "data/player/GlimmetPlayerManager.h"
#include "engine/text/Strings.h"
#include "workers/PocklesModel.h"

namespace moonmill {
namespace {

// Both 0.10 and 0.14 go through this list, so an id added here affects two upgrades.
constexpr std::array FirstTutorials{
    "01_FTUE", "01_FTUE_2",  "01_FTUE_3",      "02_Tap",           "03_Rage",           "03_Rage_2",
    "05_Ads",  "04_Pockles", "07_Decorations", "07_Decorations_2", "06_MapAppointments"};
constexpr std::array LaterTutorials{"08_ManagerSkills", "09_TaskProgression", "10_Offline"};

using UpgradeTables = engine::OrderedMap<std::string, PocklesUpgradeModel>;

std::vector<std::string> OwnedPockles() {
  std::vector<std::string> names;
  for (const auto& item : ItemsManager::Instance->GetAllItemsOfClass(ItemClasses::Pockle)) {
    if (PlayerManager::Instance->HasItem(item->ItemName)) names.push_back(item->ItemName);
  }
  return names;
}

std::string LevelCounter(const std::string& pockleId) { return "POCKLE_LEVEL_" + pockleId; }

// By Pockle id. The roster loads after the upgrade, so the documents are read here.
UpgradeTables LoadUpgradeTables() {
  const auto pockles = ConfigHelper::LoadConfig<std::vector<PocklesModel>>("pockles");
  const auto tables = ConfigHelper::LoadConfig<std::vector<PocklesUpgradeModel>>("pockles_upgrades");
  // Without both documents there are no tables, so no level is capped and no item counts as having
  // spent cards.
  if (!pockles || !tables) return {};
  UpgradeTables byPockle;
  for (const PocklesModel& pockle : *pockles) {
    // The documents meet on the rarity, so Pockles of one rarity get equal tables. A Pockle whose
    // rarity has no table is left out.
    const auto table = std::ranges::find(*tables, pockle.Rarity, &PocklesUpgradeModel::Rarity);
    if (table != tables->end()) byPockle.TryAdd(pockle.Id, *table);
  }
  return byPockle;
}

// Gives 0 for anything but a Pockle with a table. Tiers at levels 10 and 20 that cost 5 and 8
// cards, for example, add up to 5 at level 15 and to 13 at level 20.
int32_t CardsOfReachedRanks(const PlayerItemModel& record, const UpgradeTables& tables) {
  const PocklesUpgradeModel* table = tables.Find(record.Name);
  if (record.Class != ItemClasses::Pockle || !table) return 0;
  const int32_t level = PlayerManager::Instance->GetCounter(LevelCounter(record.Name));
  int32_t cards = 0;
  for (const auto& tier : table->TierProgression) {
    // Stopping here relies on tiers sorted by rising level.
    if (tier.Level > level) break;
    cards = engine::AddClamped(cards, tier.AmountCards);
  }
  return cards;
}

}  // namespace

void V0_10::Upgrade() {
  VersionChangeBehaviour::Upgrade();
  for (const char* id : FirstTutorials) CheckSkipTutorial(id);

  const auto player = PlayerManager::Instance;
  // Leaves a counter above zero as it is, and tells the caller whether it wrote anything.
  const auto countAsShown = [&](const std::string& counter) {
    if (player->GetCounter(counter) > 0) return false;
    player->SetCounter(counter, 1, GameModeManager::CurrentGameMode(), true);
    return true;
  };
  countAsShown("RATE_POPUP_TIMES_SHOWN");
  if (countAsShown(engine::Format(CountersConstants::POPUP_SHOWN, "starter_pack"))) {
    // A popup that was already counted as shown keeps its timer.
    player->SetTimer(engine::Format(TimersConstants::POPUP_LAST_SHOWN, "starter_pack"),
                     TimeHelper::GetTimeInServer());
  }
}

void V0_12_1::Upgrade() {
  VersionChangeBehaviour::Upgrade();
  if (!HasGamePlayerStore()) return;
  for (const std::string& name : OwnedPockles()) GlimmetPlayerManager::Instance->SetItemAsSeen(name);
}

void V0_13::Upgrade() {
  VersionChangeBehaviour::Upgrade();
  if (!HasGamePlayerStore()) return;
  GlimmetPlayerManager::Instance->SetUnlockPockleAnimationData(OwnedPockles());
  GlimmetPlayerManager::Instance->RemovePlayerDataLocal("QueuedPocklesUnlockAnimation");
}

void V0_14::Upgrade() {
  VersionChangeBehaviour::Upgrade();
  if (!HasGamePlayerStore()) return;
  const auto player = GlimmetPlayerManager::Instance;
  const UpgradeTables tables = LoadUpgradeTables();

  player->SetFlag("CoinsReminder_Shown", true);
  for (const char* id : FirstTutorials) CheckSkipTutorial(id);
  for (const char* id : LaterTutorials) CheckSkipTutorial(id);

  // The caps come first because the card count below reads the same counters. With a maximum of
  // 50, a level of 63 becomes 50.
  for (const PlayerItemModel& record : player->GetPlayerItemsByClass(ItemClasses::Pockle)) {
    const PocklesUpgradeModel* table = tables.Find(record.Name);
    const std::string counter = LevelCounter(record.Name);
    if (table && player->GetCounter(counter) > table->MaxLevel) player->SetCounter(counter, table->MaxLevel);
  }

  // The loop walks a copy, so consuming an item inside it cannot disturb the iteration.
  const PlayerItemList snapshot = player->GetPlayerItems();
  for (const PlayerItemModel& record : snapshot) {
    const int32_t balance = player->GetItemBalance(record.Name);
    if (balance <= 0) continue;
    const int32_t spent = CardsOfReachedRanks(record, tables);
    if (spent != 0) player->ConsumeItems({record});
    player->SetItemLifetimeAmount(record.Name, spent != 0 ? spent : balance, true);
  }
}

}  // namespace moonmill
