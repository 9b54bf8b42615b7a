/*
 * Maps an item definition's fields to their keys, compares definitions and describes one in text.
 */
#include "data/items/BaseItemModel.h"

#include "engine/text/Strings.h"

namespace moonmill {

void BaseItemModel::Fields(engine::Archive& archive) {
  archive("ItemName", ItemName);
  archive("Cost", Cost);
  archive("Type", Type);
  archive("IsStackable", IsStackable);
  archive("Class", Class);
  archive("SpriteKey", SpriteKey);
  archive("Data", Data);
}

bool BaseItemModel::operator==(const BaseItemModel& other) const {
  // Comparing dynamic types keeps a bundle apart from a plain item of the same name.
  return typeid(*this) == typeid(other) && ItemName == other.ItemName;
}

std::string BaseItemModel::ToString() const {
  return engine::Format("ItemName: {0} Type: {1}", ItemName, Type);
}

}  // namespace moonmill
