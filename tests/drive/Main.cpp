/*
 * Turns a command line into one scripted run of the game. The arguments are checked first; then a
 * session takes the data folder and starts the game, and the script's lines drive it until they
 * end or the game stops. A standard exception on the way becomes one message on standard error and
 * a failing exit code, so a caller can tell a failed script by its status.
 */
#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "drive/Script.h"
#include "engine/assets/Assets.h"
#include "engine/platform/Window.h"

namespace {

// The chosen scene's text is put under Boot's own path, so loading Boot brings up that scene. A
// name without a file is a failure, not an ordinary start.
void BootWith(const std::string& scene) {
  const std::optional<std::string> text = engine::Assets::Read("scenes/" + scene + ".json");
  if (!text) throw drive::Failure("there is no scene '" + scene + "'");
  engine::Assets::Override("scenes/Boot.json", *text);
}

}  // namespace

int main(int argc, char** argv) try {
  drive::SessionOptions options;
  std::string script, scene, size = "540x960", environment = "prod";
  bool verbose = false;
  CLI::App app("Plays Moonmill from a script, on a virtual clock and with no display.", "moonmill-drive");
  app.add_option("--data-dir", options.DataFolder, "Where saves live")->required();
  app.add_option("--seed", options.Seed, "One seed and one script give one run")->capture_default_str();
  app.add_option("--now", options.Now, "Unix seconds at the start (default: where the last run stopped)");
  app.add_option("--size", size, "The picture's size")->capture_default_str();
  app.add_option("--environment", environment)->check(CLI::IsMember({"prod", "dev"}))->capture_default_str();
  app.add_option("--scene", scene, "Start with this scene alone, in place of the game");
  app.add_flag("--skip-tutorials", options.SkipTutorials, "Play as someone who has finished the tutorials");
  app.add_flag("--keep-calendar", options.KeepCalendar,
               "Leave the daily calendar on when skipping the tutorials");
  app.add_flag("--keep-offers", options.KeepOffers,
               "Let the pack offers come up when skipping the tutorials");
  app.add_flag("--verbose", verbose, "Show every log line, not only warnings and errors");
  app.add_option("SCRIPT", script, "The script, or - for standard input")->required();
  CLI11_PARSE(app, argc, argv);

  const std::optional<engine::Vec2> pixels = engine::ParseScreenSize(size);
  if (!pixels) throw drive::Failure("--size takes a width and a height, such as 540x960");
  const engine::PixelRect picture =
      engine::PortraitViewport(engine::ToInt32(pixels->X), engine::ToInt32(pixels->Y));
  options.Size = {static_cast<float>(picture.Width), static_cast<float>(picture.Height)};
  if (environment == "dev") options.Environment = moonmill::Environment::Development;
  // With `-` it does not matter whether this opens, because standard input is read instead.
  std::ifstream file(script);
  if (script != "-" && !file) throw drive::Failure("cannot read " + script);

  drive::Session session(options);
  if (verbose) {
    session.Log.Shown = engine::LogLevel::Info;
    session.Log.ShowExpected = true;
  }
  // The session has already made its first start here, so the scene is put in place at once and
  // again after each restart.
  if (!scene.empty()) session.AtEveryStart([scene] { BootWith(scene); });
  drive::Script(session, std::cout).Run(script == "-" ? std::cin : file, script);
  // After a script that has itself quit, this only reports errors still waiting in the log.
  session.Quit();
} catch (const std::exception& error) {
  std::cerr << "moonmill-drive: " << error.what() << '\n';
  return EXIT_FAILURE;
}
