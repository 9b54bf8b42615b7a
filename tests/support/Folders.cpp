/*
 * Locates content by a folder compiled into the program and by the path of the running executable.
 */
#include "support/Folders.h"

#include <filesystem>

namespace support {

std::vector<std::string> ContentFolders() {
  return {TestsFolder() + "/content",
          std::filesystem::read_symlink("/proc/self/exe").parent_path() / "content"};
}

std::string TestsFolder() { return MOONMILL_TESTS_FOLDER; }

}  // namespace support
