#pragma once

#include "engine/serial/Archive.h"

namespace moonmill {

// Base of the settings assets that make up the SDK configuration.
struct BaseConfiguration {
  // Build symbols are fixed by the time the game runs, so this has no effect in it.
  void SetDefineSymbol(const std::string& /*symbol*/, bool /*enable*/) {}
};

}  // namespace moonmill
