#pragma once

#include <filesystem>

#include "engine/base/Event.h"

namespace engine {

// Lets the game ask for a picture of itself. Whoever draws the frames serves the requests.
struct ScreenCapture {
  // A PNG file, and how many times the screen's resolution it has.
  static inline Event<std::filesystem::path, int> OnRequest;

  static void Request(const std::filesystem::path& file, int multiplier) {
    OnRequest.Raise(file, multiplier);
  }
};

}  // namespace engine
