#pragma once

#include "core/modifiers/GameplayModifierModel.h"
#include "data/items/BaseItemModel.h"
#include "data/items/DropableModel.h"

namespace moonmill {

// Granting it grants every entry.
class BundleItemModel : public BaseItemModel {
 public:
  DropableList Items;

  BundleItemModel() { Type = "Bundle"; }
  void Fields(engine::Archive& archive) override;
};

// Granting it grants one entry, drawn by weight.
class DroptableItemModel : public BaseItemModel {
 public:
  DropableList Items;

  DroptableItemModel() { Type = "Droptable"; }
  void Fields(engine::Archive& archive) override;
};

// Its modifiers apply while the player owns it.
class GameplayModifierItemModel : public BaseItemModel {
 public:
  static constexpr const char* DefaultType = "GameplayModifierItemModel";

  GameplayModifierList Modifiers;

  GameplayModifierItemModel() { Type = DefaultType; }
  void Fields(engine::Archive& archive) override;
};

}  // namespace moonmill
