#pragma once

#include "data/player/PlayerManager.h"

namespace moonmill {

class ShopItemModel;

// What the game keeps in the player store on top of the plain model, always in the current game mode.
class GlimmetPlayerManager : public PlayerManager {
 public:
  using LifetimeTable = engine::OrderedMap<std::string, int32_t>;

  // The same object as `PlayerManager::Instance`.
  static inline engine::Ref<GlimmetPlayerManager> Instance;

  // Marks a decoration as new on its first grant.
  void AddItems(const PlayerItemList& items, const std::string& gameMode, bool persistInFile) override;

  bool ItemHasNeverBeenSeen(const std::string& itemName);
  void SetItemAsSeen(const std::string& itemName);
  void SetItemAsNeverSeen(const std::string& itemName);
  void RemoveItemNeverSeen(const std::string& itemName);

  // How many of each item the player has ever received. Reading stores a new table where there is no
  // readable one, and so stamps `LastSave`.
  std::optional<LifetimeTable> GetItemsLifetimeAmountTable();
  int32_t GetItemLifetimeAmount(const std::string& itemName);
  void SetItemLifetimeAmount(const std::string& itemName, int32_t amount, bool overrideAmount);

  // The Pockles whose unlock animation has been shown.
  std::optional<std::vector<std::string>> GetUnlockPockleAnimationData();
  void SetUnlockPockleAnimationData(const std::optional<std::vector<std::string>>& pockles);
  std::optional<std::vector<int32_t>> GetMilestonesClaimedData();
  void SetMilestonesClaimedData(const std::optional<std::vector<int32_t>>& milestones);

  bool IsPlayerFreeOfAds();

  // False only for a shop item whose "CheckForItems" are all owned.
  bool IsAnyItemLeftToPull(const std::string& itemName);
  bool IsAnyItemLeftToPull(const ShopItemModel& shopItemModel);

 protected:
  void OnCreate() override;
};

}  // namespace moonmill
