#pragma once

#include <string>

#include "engine/Kernel.h"

namespace moonmill {

// Saves a picture of the screen when the S key goes down.
class ScreenshotMaker : public engine::Component {
 public:
  // The start of the file's name; the data folder unless given.
  std::string Path;
  int Multiplier = 1;
  bool autogenerateNames = true;

  void Fields(engine::Archive& archive) override;

  void GetScreenshot();

 private:
  void OnStart() override;
  void OnUpdate() override;
};

}  // namespace moonmill
