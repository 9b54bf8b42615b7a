#pragma once

#include <string>
#include <vector>

namespace engine {

// Builds every scene and prefab without running a hook, follows every reference, and gives one line, with
// the file and the place, for each thing that is wrong.
std::vector<std::string> CheckContent();

}  // namespace engine
