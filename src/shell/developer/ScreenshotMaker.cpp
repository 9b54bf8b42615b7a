/*
 * Builds a file name and asks the engine for a capture, on the S key or when called directly.
 */
#include "shell/developer/ScreenshotMaker.h"

#include <filesystem>

#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/render/ScreenCapture.h"
#include "engine/scene/Engine.h"
#include "engine/text/Strings.h"

namespace moonmill {

void ScreenshotMaker::Fields(engine::Archive& archive) {
  archive("Path", Path);
  archive("Multiplier", Multiplier);
  archive("autogenerateNames", autogenerateNames);
}

void ScreenshotMaker::GetScreenshot() {
  // With `autogenerateNames` on, a random number from 0 to 100 names the picture; with it off,
  // `Path` alone has to be the whole file name.
  const std::string name =
      autogenerateNames ? engine::Format("{0}.png", engine::Chance().Range(0.0f, 100.0f)) : "";
  engine::ScreenCapture::Request(Path + name, Multiplier);
}

void ScreenshotMaker::OnStart() {
  // The separator has to end the path, as the name is simply joined on.
  if (Path.empty()) Path = engine::DataFolder() + std::filesystem::path::preferred_separator;
}

void ScreenshotMaker::OnUpdate() {
  if (engine::Input::WentDown(engine::Key::S)) GetScreenshot();
}

}  // namespace moonmill
