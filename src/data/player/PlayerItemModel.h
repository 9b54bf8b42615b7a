#pragma once

#include "engine/serial/Archive.h"

namespace moonmill {

// The free entries of an item definition or of an owned record.
using CustomData = engine::OrderedMap<std::string, engine::Value>;

// One owned record of a catalogue item.
struct PlayerItemModel {
  std::string Id;
  // These three are the definition's `ItemName`, `Type` and `Class`.
  std::string Name;
  std::string Type;
  std::string Class;
  int32_t AmountRemaining = 0;
  CustomData Data;

  void Fields(engine::Archive& archive);
  std::string ToString() const;
};

using PlayerItemList = std::vector<PlayerItemModel>;

}  // namespace moonmill
