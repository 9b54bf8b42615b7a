#include "data/saving/FirestorePlayerModel.h"

#include "data/saving/StoredPlayer.h"

namespace moonmill {
namespace {

// Reading takes a null for "as it was", which would turn a broken balance into 0.
void RejectNulls(const engine::Value& value, const std::string& name) {
  if (value.IsNull()) throw engine::ReadError("\"" + name + "\" is null");
  if (value.IsObject()) {
    for (const auto& [key, member] : value.Members()) RejectNulls(member, key);
  } else if (value.IsArray()) {
    // The only lists are those of items, whose custom data is free to hold anything.
    for (const engine::Value& item : value.Items()) {
      for (const auto& [key, member] : item.Members()) {
        if (key != "Data" || member.IsNull()) RejectNulls(member, key);
      }
    }
  }
}

}  // namespace

void FirestorePlayerModel::Fields(engine::Archive& archive) {
  PlayerModel::Fields(archive);
  archive("ForceUpdate", ForceUpdate);
  archive("ForceReset", ForceReset);
}

FirestorePlayerModel FirestoreHelper::Convert(const engine::Value& document) {
  for (const char* field : {"PlayerId", "LastSave", "PlayerInfoModels"}) {
    if (const engine::Value* value = document.Find(field)) RejectNulls(*value, field);
  }
  auto model = engine::FromValue<FirestorePlayerModel>(document);
  // A reset is honoured even when the operator has emptied the game modes.
  if (!model.ForceReset || !model.PlayerInfoModels) RequireMainGame(model.PlayerInfoModels);
  return model;
}

}  // namespace moonmill
