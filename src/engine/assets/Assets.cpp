/*
 * Finds content files in the configured folders and keeps what has been parsed from them. Bytes
 * given to `Override` win over a file with the same path when content is read, but `Locate` does
 * not see them, as it deals in places on disk. Parsed documents are built from what is read, and
 * shared settings from those documents.
 */
#include "engine/assets/Assets.h"

#include <filesystem>
#include <map>
#include <set>
#include <typeindex>

#include "engine/platform/Files.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Templates.h"
#include "engine/text/Strings.h"

namespace engine {
namespace {

struct AssetCache {
  std::map<std::string, std::string> Overrides;
  std::map<std::string, std::shared_ptr<const Value>> Documents;
  // The type is part of the key, so one settings file asked for as two types gives two objects. An
  // entry stays for the life of the cache.
  std::map<std::pair<std::string, std::type_index>, std::shared_ptr<void>> Settings;
};

// Keys can come from downloaded configuration, and must not lead out of the content.
bool StaysInContent(const std::string& path) {
  const std::vector<std::string> steps = Split(path, '/');
  return std::all_of(steps.begin(), steps.end(), IsSafeFileName);
}

}  // namespace

std::string Assets::Locate(const std::string& path) {
  if (!StaysInContent(path)) return {};
  // The first folder that has the file wins, so the order of the folders matters.
  for (const std::string& folder : Engine::Options().ContentFolders) {
    if (FileExists(folder + "/" + path)) return folder + "/" + path;
  }
  return {};
}

bool Assets::Exists(const std::string& path) {
  return SystemOf<AssetCache>().Overrides.contains(path) || !Locate(path).empty();
}

std::optional<std::string> Assets::Read(const std::string& path) {
  const auto& overrides = SystemOf<AssetCache>().Overrides;
  if (const auto found = overrides.find(path); found != overrides.end()) return found->second;
  const std::string place = Locate(path);
  FileRead file = place.empty() ? FileRead() : ReadFile(place);
  return file.Ok() ? std::optional(std::move(file.Bytes)) : std::nullopt;
}

std::vector<std::string> Assets::Keys(const std::string& folder, std::string_view extension) {
  std::set<std::string> keys;
  const auto consider = [&](const std::string& path, const std::string& prefix) {
    if (!path.starts_with(prefix) || !path.ends_with(extension)) return;
    // With the prefix "content/prefabs/" and the extension ".json", the path
    // "content/prefabs/ui/Pill.json" loses 16 characters in front and 5 at the end, which leaves
    // "ui/Pill".
    keys.insert(path.substr(prefix.size(), path.size() - prefix.size() - extension.size()));
  };
  for (const std::string& content : Engine::Options().ContentFolders) {
    const std::string prefix = content + "/" + folder + "/";
    // With an error code to fill, a folder that does not exist gives an empty loop instead of an
    // exception.
    std::error_code absent;
    for (const auto& file : std::filesystem::recursive_directory_iterator(prefix, absent))
      consider(file.path(), prefix);
  }
  for (const auto& [path, bytes] : SystemOf<AssetCache>().Overrides) consider(path, folder + "/");
  return {keys.begin(), keys.end()};
}

std::shared_ptr<const Value> Assets::Document(const std::string& path) {
  auto& documents = SystemOf<AssetCache>().Documents;
  if (const auto found = documents.find(path); found != documents.end()) return found->second;
  const std::optional<std::string> text = Read(path);
  if (!text) return nullptr;
  try {
    // The right side is evaluated first, so a file that fails to parse leaves no entry behind.
    return documents[path] = std::make_shared<const Value>(ParseJson(*text));
  } catch (const ReadError& error) {
    throw ReadError(path + ": " + error.what());
  }
}

void Assets::Override(const std::string& path, std::string bytes) {
  SystemOf<AssetCache>().Overrides[path] = std::move(bytes);
  // The form parsed from the old bytes has to go, or `Document` would keep returning it.
  SystemOf<AssetCache>().Documents.erase(path);
  SystemOf<Templates>().Forget();
}

void Assets::ReleaseUnused() {
  // A count of 1 means that the cache is the last holder.
  std::erase_if(SystemOf<AssetCache>().Documents, [](auto& entry) { return entry.second.use_count() == 1; });
  SystemOf<Templates>().Forget();
}

std::shared_ptr<void> SharedSettings(const std::string& key, const std::type_info& type, ReadOptions options,
                                     std::shared_ptr<void> (*read)(Reader&, const Value&)) {
  // The reference stays valid even if reading adds other settings, since a map does not move its
  // entries. When reading throws, the entry stays null and the next call tries again.
  std::shared_ptr<void>& settings = SystemOf<AssetCache>().Settings[{key, type}];
  if (settings) return settings;
  const std::string path = "settings/" + key + ".json";
  const std::shared_ptr<const Value> document = Assets::Document(path);
  if (!document) Archive::ThrowMissingAsset("settings asset", key);
  Reader reader({.Strict = true, .CheckAssets = options.CheckAssets});
  reader.Enter(path);
  reader.Run([&] { settings = read(reader, *document); });
  return settings;
}

}  // namespace engine
