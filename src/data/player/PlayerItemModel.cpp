/*
 * Ties an owned record to its archive names and describes it in one line.
 */
#include "data/player/PlayerItemModel.h"

#include "engine/text/Strings.h"

namespace moonmill {

// Saved records are read by these names, so renaming one would orphan its stored values.
void PlayerItemModel::Fields(engine::Archive& archive) {
  archive("Id", Id);
  archive("Name", Name);
  archive("Type", Type);
  archive("Class", Class);
  archive("AmountRemaining", AmountRemaining);
  archive("Data", Data);
}

std::string PlayerItemModel::ToString() const { return engine::Format("ItemName: {0}  Id: {1}", Name, Id); }

}  // namespace moonmill
