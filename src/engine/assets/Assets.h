#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/serial/Archive.h"
#include "engine/time/Reply.h"

namespace engine {

// The files of the built content, by paths such as "skeletons/gobbert.json".
class Assets {
 public:
  static bool Exists(const std::string& path);
  static std::optional<std::string> Read(const std::string& path);
  // The file's place on disk, for libraries that open it themselves; empty when it is absent.
  static std::string Locate(const std::string& path);
  // The keys of a folder's files, subfolders included, sorted: "ui/Pill" for "prefabs/ui/Pill.json".
  static std::vector<std::string> Keys(const std::string& folder, std::string_view extension);

  // A text asset: "TitleData" is texts/TitleData.txt.
  static std::optional<std::string> Text(const std::string& name) { return Read("texts/" + name + ".txt"); }
  // A parsed JSON file, kept until it is released. Null when absent; throws `ReadError` when malformed.
  static std::shared_ptr<const Value> Document(const std::string& path);

  // Puts these bytes in the place of a file, present or not, for the rest of the run.
  static void Override(const std::string& path, std::string bytes);
  // Forgets the parsed files and templates that nobody holds. They load again when they are needed.
  static void ReleaseUnused();
};

enum class AssetStatus { Succeeded, Failed };

template <class T>
struct Loaded {
  AssetStatus Status = AssetStatus::Failed;
  T Asset;

  explicit operator bool() const { return Status == AssetStatus::Succeeded; }
};

// Loads a prefab, a sprite or any other handle by key, and answers on the next frame.
template <AssetHandle T>
Reply<Loaded<T>> LoadAsset(const std::string& key) {
  return Reply<Loaded<T>>::Of(T::Exists(key) ? Loaded<T>{AssetStatus::Succeeded, T(key)} : Loaded<T>{});
}

// content/settings/KEY.json, shared by all who ask for it as a `T`. Null when absent; throws `ReadError`
// when malformed.
template <class T>
std::shared_ptr<T> LoadSettings(const std::string& key) {
  if (!Assets::Exists("settings/" + key + ".json")) return nullptr;
  return FromValue<std::shared_ptr<T>>(key, {.Strict = true});
}

}  // namespace engine
