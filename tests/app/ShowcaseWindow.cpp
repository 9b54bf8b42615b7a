// The showcase scene in a real window, so that clicks can reach it by the player's path.

#include <cstdio>
#include <cstdlib>

#include "engine/Register.h"
#include "engine/platform/Window.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scenes.h"
#include "support/Folders.h"
#include "support/TemporaryFolder.h"

// The try block is the whole body of `main`, so an exception from the setup or the run ends in a
// message and a failing exit code. Reaching the end without one returns 0.
int main() try {
  // Declared first so that it is destroyed last, after the engine that keeps its data there.
  const support::TemporaryFolder data;
  engine::RegisterEngineTypes(engine::Types::All());
  engine::Window window("Showcase", {540, 960});
  window.SetBarColor(engine::Color::Hex(0x1B1740));
  engine::Engine engine({.ContentFolders = support::ContentFolders(),
                         .DataFolder = data.Path(),
                         .ScreenSize = {540, 960},
                         .HasWindow = true,
                         .HasSound = true});
  engine::Scenes::Load("Showcase");
  window.Run(engine);
  engine.Quit();
} catch (const std::exception& error) {
  std::fprintf(stderr, "showcase-window: %s\n", error.what());
  return EXIT_FAILURE;
}
