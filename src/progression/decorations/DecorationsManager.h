#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/startup/LoadableSingleton.h"
#include "data/player/PlayerItemModel.h"
#include "progression/decorations/DecorationModel.h"
#include "progression/decorations/MapDecoration.h"

namespace moonmill {

// What stands in the map's slots, and the production bonus that comes of it. A `decorationIndex` is a slot's
// id.
class DecorationsManager : public LoadableSingleton<DecorationsManager> {
 public:
  static constexpr const char* EMPTY_SLOT = "empty_slot";

  // The picker opened on this slot, and closed.
  static inline engine::Event<std::string> OnDecorationSelected;
  static inline engine::Event<> OnDecorationUnselected;
  // Both with the slot and the decoration: it was placed or previewed; a placed one's picture has arrived.
  static inline engine::Event<std::string, std::string> OnDecorationChanged;
  static inline engine::Event<std::string, std::string> OnDecorationSpriteChanged;

  std::vector<engine::Ref<MapDecoration>> DecorationSprites;

  void Fields(engine::Archive& archive) override;
  void StartLoading() override;

  std::vector<DecorationModel> GetDecorations(DecorationSize size) const;
  std::optional<DecorationModel> GetDecorationById(const std::string& decorationId) const;
  // Empty for an unknown slot.
  std::string GetDecorationNameInIndex(const std::string& decorationIndex) const {
    return _playerDecorations.GetOr(decorationIndex);
  }
  std::optional<DecorationModel> GetDecorationInIndex(const std::string& decorationIndex) const;
  // Empty when it stands nowhere.
  std::string GetIndexWhereDecorationIsPlaced(const std::string& decorationId) const;
  int GetDecorationUsedCounter(const std::string& decorationId) const;

  // Common ones always are; the others must be owned.
  bool IsDecorationAvailableForPlacement(const std::string& decorationId) const;
  // Neither available nor for sale.
  bool IsDecorationLocked(const std::string& decorationId) const;
  // The production multiplier; 0 when it has none.
  double GetDecorationBonus(const DecorationModel& model) const;
  // "+10%" after a starlight icon, or the words for no bonus.
  std::string GetDecorationBonusText(const DecorationModel& model) const;
  double GetDecorationBonusDifferenceWithEquipped(const DecorationModel& model,
                                                  const std::string& decorationIndex) const;

  // A preview: only the picture changes.
  void SelectDecoration(const std::string& decorationIndex, const std::string& decorationId);
  // The caller checks that the decoration is available.
  void ChangeDecoration(const std::string& decorationIndex, const std::string& decorationId);

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnItemsAdded(const PlayerItemList& items);
  void SetUpSlots();
  void Save() const;
  void AddRarityModifier(const std::string& decorationIndex);
  void RemoveRarityModifier(const std::string& decorationIndex);
  engine::Ref<MapDecoration> FindSlot(const std::string& decorationIndex) const;

  // By slot.
  engine::OrderedMap<std::string, std::string> _playerDecorations;
  engine::OrderedMap<std::string, std::shared_ptr<GameplayModifierModel>> _appliedModifiers;

  std::vector<DecorationModel> _decorationModels;
  engine::OrderedMap<DecorationRarity, std::shared_ptr<GameplayModifierModel>> _rarityModifierModels;
};

}  // namespace moonmill
