#include <malloc.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>

#include "app/Game.h"
#include "engine/base/Log.h"
#include "engine/platform/DataFolderLock.h"
#include "engine/platform/Files.h"
#include "engine/platform/Window.h"
#include "engine/scene/Engine.h"

namespace {

struct Arguments {
  std::string DataFolder;
  std::optional<std::string> Size;
  std::string Environment = "prod";
  bool LogFrames = false;
};

// A relative value of either variable is ignored, as the base-directory rules ask.
std::string DefaultDataFolder() {
  const char* data = std::getenv("XDG_DATA_HOME");
  if (data && data[0] == '/') return std::string(data) + "/moonmill";
  const char* home = std::getenv("HOME");
  if (!home || home[0] != '/')
    throw std::runtime_error("There is no home folder for the saves. Name one with --data-dir.");
  return std::string(home) + "/.local/share/moonmill";
}

// Beside the program in a build folder, and under share/ once installed.
std::string FindContent() {
  const std::filesystem::path folder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  for (const auto& candidate : {folder / "content", folder.parent_path() / "share/moonmill"}) {
    if (engine::FileExists(candidate / "scenes/Boot.json") && engine::FileExists(candidate / "sprites.json"))
      return candidate;
  }
  throw std::runtime_error("The game's content is missing from " + (folder / "content").string() +
                           ". Build it with ./play, or install the game again.");
}

// Left alone, the allocator learns from the first decoded picture to keep blocks of that size for good.
void GiveLargeBlocksBack() {
  mallopt(M_MMAP_THRESHOLD, 512 << 10);
  // A software driver takes and frees megabytes in every frame; those are better kept.
  mallopt(M_TRIM_THRESHOLD, 32 << 20);
}

// Nothing on disk changes until everything that could stop the game from starting has been tried.
void Play(const Arguments& arguments) {
  const std::optional<engine::Vec2> size = engine::ParseScreenSize(arguments.Size.value_or("540x960"));
  if (!size) throw std::runtime_error("--size takes a width and a height from 180 to 8192, such as 540x960.");
  const std::string content = FindContent();
  const std::string data =
      std::filesystem::absolute(arguments.DataFolder.empty() ? DefaultDataFolder() : arguments.DataFolder);
  engine::Window window("Moonmill", *size);
  // The night sky of every backdrop, so that a wide window looks like more of it.
  window.SetBarColor(engine::Color::Hex(0x1B1740));
  if (!arguments.Size) window.ShrinkToDesktop();
  if (arguments.LogFrames) window.LogFrames();
  const engine::DataFolderLock lock(data);

  engine::OpenLogFile(data + "/moonmill.log");
  engine::Engine engine({.ContentFolders = {content},
                         .DataFolder = data,
                         .Seed = uint64_t{std::random_device()()} << 32 | std::random_device()(),
                         .ScreenSize = *size,
                         .Version = moonmill::GameVersion(),
                         .HasWindow = true,
                         .HasSound = true});
  moonmill::StartGame(arguments.Environment == "dev" ? moonmill::Environment::Development
                                                     : moonmill::Environment::Production);
  window.Run(engine);
  engine.Quit();
}

}  // namespace

int main(int argc, char** argv) try {
  Arguments arguments;
  CLI::App app("Moonmill: grind starlight into glimmets, and feed them to Gobbert.", "moonmill");
  app.set_version_flag("--version", "Moonmill " + moonmill::GameVersion());
  app.add_option("--data-dir", arguments.DataFolder, "Where saves live (default: $XDG_DATA_HOME/moonmill)");
  app.add_option("--size", arguments.Size, "The window's size (default: 540x960, or what fits the desktop)");
  app.add_option("--environment", arguments.Environment, "dev brings in the developer consoles")
      ->check(CLI::IsMember({"prod", "dev"}))
      ->capture_default_str();
  app.add_flag("--log-frames", arguments.LogFrames,
               "Logs each second how many frames were shown, for measuring");
  app.failure_message([](const CLI::App*, const CLI::Error& error) {
    return std::string("moonmill: ") + error.what() + ". See moonmill --help.\n";
  });
  CLI11_PARSE(app, argc, argv);
  GiveLargeBlocksBack();
  Play(arguments);
} catch (const std::exception& error) {
  std::fprintf(stderr, "moonmill: %s\n", error.what());
  return EXIT_FAILURE;
}
