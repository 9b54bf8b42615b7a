#pragma once

#include <string>
#include <vector>

namespace support {

// The scenes and prefabs of tests/content/, then the built content beside this program.
std::vector<std::string> ContentFolders();
// The repository's tests/ folder.
std::string TestsFolder();

}  // namespace support
