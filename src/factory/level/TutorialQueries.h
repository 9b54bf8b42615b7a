#pragma once

#include "engine/Kernel.h"

namespace moonmill {

// In a scene without tutorials every one counts as completed, and none runs.
bool IsTutorialCompleted(const std::string& tutorialId);
bool IsTutorialRunning(const std::string& tutorialId);

}  // namespace moonmill
