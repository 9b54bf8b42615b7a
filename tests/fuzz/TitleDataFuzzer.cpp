/*
 * Serves the input to the game as its downloaded configuration: remote-config.json names a stored
 * file, and that file holds the input, merged over the built-in title data if it can be.
 */
#include "engine/platform/Files.h"
#include "engine/serial/Value.h"
#include "fuzz/Trial.h"
#include "support/Folders.h"

namespace {

// An object replaces those keys of the built-in configuration; anything else is the whole download.
std::string Download(std::string_view input) {
  try {
    engine::Value titleData =
        engine::ParseJson(engine::ReadFile(support::ContentFolders().back() + "/texts/TitleData.txt").Bytes);
    const engine::Value changes = engine::ParseJson(input);
    for (const auto& [key, value] : changes.Members()) titleData[key] = value.ToText();
    return engine::WriteJson(titleData);
  } catch (const engine::ReadError&) {
    return std::string(input);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Trial trial;
  std::string version = moonmill::GameVersion();
  // The key spells the version with underscores, so 1.2.3 would be looked up as
  // android_title_data_1_2_3.
  std::ranges::replace(version, '.', '_');
  trial.Write("cloud/remote-config.json", R"({"android_title_data_)" + version + R"(": "fuzzed"})");
  trial.Write("cloud/storage/android_title_data_fuzzed.json", Download(fuzz::AsText(data, size)));
  const bool started = trial.Start();
  // An empty input can leave an empty download, so temp is only required to hold something for the
  // others.
  fuzz::Require(!trial.Read("temp").empty() || size == 0, "the configuration is downloaded");
  fuzz::Require(started || trial.Logged("Loading has st"), "a start that fails says why");
  trial.RequireProgressKept();
  if (started) trial.Play();
  return 0;
}
