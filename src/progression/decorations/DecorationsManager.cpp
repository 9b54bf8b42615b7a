/*
 * Keeps the record of which decoration stands in which slot, saves it with the player's data, and
 * keeps the production modifiers in step with it. Loading reads the configuration and the saved
 * placements, then reconciles them with the slots on the map. From then on SelectDecoration
 * changes just the picture, while ChangeDecoration swaps modifier and record, redraws, saves and
 * notifies. Applied modifiers are tracked by slot, apart from the placements, because a placed
 * decoration need not have its bonus in force.
 */
#include "progression/decorations/DecorationsManager.h"

#include <algorithm>

#include "core/analytics/AnalyticsManager.h"
#include "core/format/FormatHelper.h"
#include "core/helpers/ConfigHelper.h"
#include "core/modifiers/GameplayModifiersManager.h"
#include "core/modifiers/GeneratorMultipliers.h"
#include "data/items/ItemsManager.h"
#include "data/player/PlayerManager.h"
#include "engine/ui/Localization.h"
#include "progression/ProgressionManager.h"

namespace moonmill {

namespace {

constexpr const char* PlacementKey = "decorations";

template <class Row>
std::vector<Row> LoadRows(const std::string& key) {
  // If no rows can be had the list is empty, and lookups then find nothing instead of failing.
  return ConfigHelper::LoadConfig<std::vector<Row>>(key).value_or(std::vector<Row>());
}

// "b12_d0" gives "12".
std::string BlockOf(const std::string& decorationIndex) {
  // Without an underscore find returns npos and the whole text is kept, so "b12" also gives "12".
  std::string block = decorationIndex.substr(0, decorationIndex.find('_'));
  std::erase(block, 'b');
  return block;
}

}  // namespace

void DecorationsManager::Fields(engine::Archive& archive) {
  LoadableSingleton::Fields(archive);
  archive("DecorationSprites", DecorationSprites);
}

void DecorationsManager::OnEnable() {
  LoadableSingleton::OnEnable();
  PlayerManager::OnItemsAdded.Add(this, &DecorationsManager::OnItemsAdded);
}

void DecorationsManager::OnDisable() { PlayerManager::OnItemsAdded.RemoveAll(this); }

void DecorationsManager::StartLoading() {
  _decorationModels = LoadRows<DecorationModel>("decorations");
  // Clears both the modifiers in force and the record of them. If only the record were cleared,
  // loading again would stack a second set on the first.
  GameplayModifiersManager::Instance->RemoveGameplayModifiersWithTag("Decoration");
  _appliedModifiers.clear();
  for (const auto& row : LoadRows<DecorationRarityModel>("decoration_bonus")) {
    _rarityModifierModels.TryAdd(row.Rarity, row.BonusEffect);
  }
  using Placement = decltype(_playerDecorations);
  const std::string saved = PlayerManager::Instance->GetFromPlayerData(PlacementKey);
  // Falls back to no placements at all, which SetUpSlots then fills in from the map. It needs the
  // decoration and bonus rows loaded above to find each slot's modifier.
  _playerDecorations = JsonHelper::DesarializeObject<Placement>(saved).value_or(Placement());
  SetUpSlots();
  FinishedLoading(true);
}

void DecorationsManager::SetUpSlots() {
  const int level = ProgressionManager::Instance->GetCurrentProgressionLevelNumber();
  bool added = false;
  for (const auto& slot : DecorationSprites) {
    const std::string shown = slot->DecorationRenderer->Sprite.Name();
    // A slot the player has no entry for is recorded with the picture it already shows. An
    // existing entry is left alone, and the slot is redrawn below if its picture differs.
    if (_playerDecorations.TryAdd(slot->DecorationId, shown)) added = true;
    const std::string placed = GetDecorationNameInIndex(slot->DecorationId);
    if (placed != shown) slot->ShowDecoration(placed);
    // At loading, a slot of level 3 gives its bonus only from level 4 on.
    if (level > slot->LevelNumber) AddRarityModifier(slot->DecorationId);
  }
  if (added) Save();
}

void DecorationsManager::Save() const {
  PlayerManager::Instance->SetPlayerData(PlacementKey, JsonHelper::SerializeObject(_playerDecorations));
}

std::vector<DecorationModel> DecorationsManager::GetDecorations(DecorationSize size) const {
  auto models = _decorationModels;
  if (size != DecorationSize::ALL) {
    // The size is compared as text, so a row whose Size is not exactly the name of the enum value
    // appears only under ALL.
    std::erase_if(models, [&](const DecorationModel& model) { return model.Size != engine::EnumName(size); });
  }
  return models;
}

std::optional<DecorationModel> DecorationsManager::GetDecorationById(const std::string& decorationId) const {
  const auto found = std::ranges::find(_decorationModels, decorationId, &DecorationModel::DecorationId);
  return found == _decorationModels.end() ? std::nullopt : std::optional(*found);
}

std::optional<DecorationModel> DecorationsManager::GetDecorationInIndex(
    const std::string& decorationIndex) const {
  return GetDecorationById(GetDecorationNameInIndex(decorationIndex));
}

std::string DecorationsManager::GetIndexWhereDecorationIsPlaced(const std::string& decorationId) const {
  for (const auto& [slot, placed] : _playerDecorations) {
    // With several matches the first in the map's order wins, so the answer is definite only for a
    // decoration that stands in one slot.
    if (placed == decorationId) return slot;
  }
  return {};
}

int DecorationsManager::GetDecorationUsedCounter(const std::string& decorationId) const {
  return static_cast<int>(std::ranges::count_if(
      _playerDecorations, [&](const auto& entry) { return entry.second == decorationId; }));
}

bool DecorationsManager::IsDecorationAvailableForPlacement(const std::string& decorationId) const {
  const auto model = GetDecorationById(decorationId);
  // An id without a model is never available, even if the player owns an item of that name.
  return model &&
         (model->Rarity == DecorationRarity::COMMON || PlayerManager::Instance->HasItem(decorationId));
}

bool DecorationsManager::IsDecorationLocked(const std::string& decorationId) const {
  if (IsDecorationAvailableForPlacement(decorationId)) return false;
  const auto item = ItemsManager::Instance->GetItem(decorationId);
  // A RARE decoration the player lacks is not locked if its item has a cost, since it can be
  // bought. With no item or no cost it is.
  return !item || !item->Cost;
}

double DecorationsManager::GetDecorationBonus(const DecorationModel& model) const {
  // The cast gives null both for a rarity without a row and for a modifier of another kind, so
  // either counts as no bonus.
  const auto bonus =
      std::dynamic_pointer_cast<AllGeneratorBonusMultiplier>(_rarityModifierModels.GetOr(model.Rarity));
  return bonus ? bonus->Multiplier : 0;
}

std::string DecorationsManager::GetDecorationBonusText(const DecorationModel& model) const {
  const double bonus = GetDecorationBonus(model);
  // The multiplier includes the base production: 1.1 gives (1.1 - 1) * 100 = 10. A value of 0
  // means no bonus and must not reach that sum.
  return bonus <= 0 ? engine::Localization::Get("DecorationGridItem_NoBonus")
                    : "<sprite name=points>+" + FormatHelper::Instance->FormatNumber((bonus - 1) * 100) + "%";
}

double DecorationsManager::GetDecorationBonusDifferenceWithEquipped(
    const DecorationModel& model, const std::string& decorationIndex) const {
  const auto equipped = GetDecorationInIndex(decorationIndex);
  // A difference of multipliers, not of percentages: 1.25 against an equipped 1.1 gives 0.15.
  return GetDecorationBonus(model) - (equipped ? GetDecorationBonus(*equipped) : 0);
}

void DecorationsManager::SelectDecoration(const std::string& decorationIndex,
                                          const std::string& decorationId) {
  // The placements are left untouched, which is what lets the dialog read back the real decoration
  // and restore it.
  if (const auto slot = FindSlot(decorationIndex)) slot->ShowDecoration(decorationId);
  OnDecorationChanged.Raise(decorationIndex, decorationId);
}

void DecorationsManager::ChangeDecoration(const std::string& decorationIndex,
                                          const std::string& decorationId) {
  // The order matters. AddRarityModifier refuses a slot that still has a modifier on record, so
  // the old one goes first, and it finds the new model through the placement, so that must be
  // written before it runs.
  RemoveRarityModifier(decorationIndex);
  _playerDecorations[decorationIndex] = decorationId;
  AddRarityModifier(decorationIndex);
  if (const auto slot = FindSlot(decorationIndex)) {
    // The callback can run after this method has returned, so slot and id are captured by value.
    // The animation and the event wait for the new picture.
    slot->ShowDecoration(decorationId, {this, [slot, decorationId] {
                                          slot->RunChangeAnimation();
                                          OnDecorationSpriteChanged.Raise(slot->DecorationId, decorationId);
                                        }});
  }
  Save();
  OnDecorationChanged.Raise(decorationIndex, decorationId);
  // An id without a model sends no event.
  if (const auto model = GetDecorationById(decorationId)) {
    AnalyticsManager::Instance->TrackCustomEvent("DECORATION_DECORATION_SELECTED",
                                                 {{"id", decorationId},
                                                  {"rarity", engine::EnumName(model->Rarity)},
                                                  {"building", decorationIndex},
                                                  {"block", BlockOf(decorationIndex)}});
  }
}

void DecorationsManager::AddRarityModifier(const std::string& decorationIndex) {
  const auto model = GetDecorationInIndex(decorationIndex);
  const auto modifier = model ? _rarityModifierModels.GetOr(model->Rarity) : nullptr;
  // There is nothing to apply when the slot's decoration has no model or its rarity no bonus.
  // TryAdd also keeps a slot from having its modifier applied twice.
  if (modifier && _appliedModifiers.TryAdd(decorationIndex, modifier)) {
    GameplayModifiersManager::Instance->ApplyGameplayModifier(modifier);
  }
}

// Undoing a modifier that was never applied would lower production for the rest of the level.
void DecorationsManager::RemoveRarityModifier(const std::string& decorationIndex) {
  // Fetched before the entry is removed, since afterwards the map could no longer supply it.
  // Remove returns false for a slot with nothing applied, and the manager of modifiers is then
  // left alone.
  const auto modifier = _appliedModifiers.GetOr(decorationIndex);
  if (_appliedModifiers.Remove(decorationIndex))
    GameplayModifiersManager::Instance->RemoveGameplayModifier(modifier);
}

// Gives a null reference for an unknown slot, so callers test the result before drawing.
engine::Ref<MapDecoration> DecorationsManager::FindSlot(const std::string& decorationIndex) const {
  for (const auto& slot : DecorationSprites) {
    if (slot->DecorationId == decorationIndex) return slot;
  }
  return {};
}

void DecorationsManager::OnItemsAdded(const PlayerItemList& items) {
  for (const auto& item : items) {
    // Other kinds of item arrive through the same event. A decoration without a row in the
    // configuration is passed over too, as its rarity is unknown.
    if (item.Class != ItemClasses::Decoration) continue;
    if (const auto model = GetDecorationById(item.Name)) {
      AnalyticsManager::Instance->TrackCustomEvent(
          "DECORATION_DECORATION_UNLOCKED", {{"id", item.Name}, {"rarity", engine::EnumName(model->Rarity)}});
    }
  }
}

}  // namespace moonmill
