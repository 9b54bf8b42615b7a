#pragma once

#include "data/player/PlayerItemModel.h"

namespace moonmill {

// One section of the shop screen.
struct ShopSectionModel {
  std::string Id;
  std::string PrefabName;
  CustomData Data;

  void Fields(engine::Archive& archive) {
    archive("Id", Id);
    archive("PrefabName", PrefabName);
    archive("Data", Data);
  }
};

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

// The document "shop". Both lists are in screen order.
struct ShopModel {
  std::vector<ShopSectionModel> ShopSections;
  std::vector<ShopItemModel> ShopItems;

  void Fields(engine::Archive& archive) {
    archive("ShopSections", ShopSections);
    archive("ShopItems", ShopItems);
  }
};

}  // namespace moonmill
