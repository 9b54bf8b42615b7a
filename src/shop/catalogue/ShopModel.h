#pragma once

#include "data/player/PlayerItemModel.h"

namespace moonmill {

// One card of the shop.
class ShopItemModel {
 public:
  std::string Id;
  // The catalogue item that it sells.
  std::string ItemName;
  std::string SectionId;
  std::string PrefabName;
  CustomData Data;

  void Fields(engine::Archive& archive) {
    archive("Id", Id);
    archive("ItemName", ItemName);
    archive("SectionId", SectionId);
    archive("PrefabName", PrefabName);
    archive("Data", Data);
  }
};

}  // namespace moonmill
