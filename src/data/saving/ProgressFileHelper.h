#pragma once

#include "data/player/PlayerModel.h"
#include "engine/base/Callback.h"

namespace moonmill {

// What a progress file holds: a developer's snapshot of the whole player.
struct SerializablePlayerModel : PlayerModel {
  // Throws `ReadError` when the snapshot lacks the main game.
  PlayerModel ToPlayerModel() const;
};

// The progress files, which lie in the folder "Savefiles" of the data folder.
class ProgressFileHelper {
 public:
  // Calls one of the two before it returns.
  static void LoadFileAsJson(const std::string& fileName,
                             const engine::Callback<std::string>& successCallback,
                             const engine::Callback<>& errorCallback);
  static void SaveJsonAsFile(const std::string& fileName, std::string_view jsonContent);
};

}  // namespace moonmill
