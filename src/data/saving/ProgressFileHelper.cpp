/*
 * Loads and stores progress files by bare name, and turns a parsed snapshot into a player model.
 * Both file methods check the name before they touch the disk.
 */
#include "data/saving/ProgressFileHelper.h"

#include "core/helpers/LogHelper.h"
#include "data/saving/StoredPlayer.h"
#include "engine/platform/Files.h"
#include "engine/scene/Engine.h"
#include "engine/text/Strings.h"

namespace moonmill {
namespace {

// "week3" gives "<data folder>/Savefiles/week3.json".
std::string ProgressFilePath(const std::string& fileName) {
  return engine::DataFolder() + "/Savefiles/" + fileName + ".json";
}

}  // namespace

PlayerModel SerializablePlayerModel::ToPlayerModel() const {
  // The check comes first, so an incomplete snapshot throws instead of yielding a model. The
  // return then copies just the `PlayerModel` part.
  RequireMainGame(PlayerInfoModels);
  return *this;
}

void ProgressFileHelper::LoadFileAsJson(const std::string& fileName,
                                        const engine::Callback<std::string>& successCallback,
                                        const engine::Callback<>& errorCallback) {
  const std::string path = ProgressFilePath(fileName);
  // An unsafe name is never opened; a default `FileRead` stands in for the result.
  const engine::FileRead file =
      engine::IsSafeFileName(fileName) ? engine::ReadFile(path) : engine::FileRead();
  if (file.Ok()) return successCallback(file.Bytes);
  LogHelper::LogError("Cannot find file! '" + path + "'");
  errorCallback();
}

// A bad name or a failed write is only logged; the caller gets no sign of it.
void ProgressFileHelper::SaveJsonAsFile(const std::string& fileName, std::string_view jsonContent) {
  const std::string path = ProgressFilePath(fileName);
  if (!engine::IsSafeFileName(fileName)) {
    LogHelper::LogError(engine::Format("'{0}' cannot be the name of a progress file", fileName));
  } else if (const std::error_code error = engine::WriteFile(path, jsonContent)) {
    LogHelper::LogError(engine::Format("Cannot write '{0}': {1}", path, error.message()));
  } else {
    LogHelper::LogSdk(engine::Format("<color=red>'{0}' saved!</color>", path));
  }
}

}  // namespace moonmill
