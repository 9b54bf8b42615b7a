#pragma once

#include "data/costs/ICost.h"
#include "data/player/PlayerItemModel.h"

namespace moonmill {

// The values of `BaseItemModel::Class` that the game acts on.
struct ItemClasses {
  static constexpr const char* Pockle = "Pockle";
  static constexpr const char* Decoration = "Decoration";
  static constexpr const char* MapBuilding = "MapBuilding";
  static constexpr const char* NoDuplicatedLootbox = "NoDuplicatedLootbox";
};

// The definition of a plain item, and the base of every other kind.
class BaseItemModel {
 public:
  std::string ItemName;
  // Null for an item without a price.
  std::shared_ptr<ICost> Cost;
  std::string Type = "Item";
  // A stackable item is one owned record whose amount grows; any other is one record for each grant.
  bool IsStackable = false;
  std::string Class;
  std::string SpriteKey;
  CustomData Data;

  virtual ~BaseItemModel() = default;
  virtual void Fields(engine::Archive& archive);

  // The same kind and the same name.
  bool operator==(const BaseItemModel& other) const;
  std::string ToString() const;
};

using ItemModelList = std::vector<std::shared_ptr<BaseItemModel>>;

}  // namespace moonmill

template <>
struct std::hash<moonmill::BaseItemModel> {
  size_t operator()(const moonmill::BaseItemModel& item) const { return hash<string>()(item.ItemName); }
};
