/*
 * Locks the data folder itself through a descriptor that stays open as long as the object, so no
 * separate lock file is needed.
 */
#include "engine/platform/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <stdexcept>

#include "engine/platform/Files.h"

namespace engine {

DataFolderLock::DataFolderLock(const std::string& folder) {
  std::error_code error = CreateFolders(folder);
  // Close-on-exec keeps a started program from inheriting the descriptor, and with it the lock.
  if (!error && access(folder.c_str(), W_OK) == 0)
    _descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (_descriptor < 0) {
    if (!error) error.assign(errno, std::generic_category());
    throw std::runtime_error("Cannot write to the data folder " + folder + " (" + error.message() +
                             "). Choose another with --data-dir.");
  }
  // Fails at once instead of waiting. Only a lock held elsewhere stops the game here.
  if (flock(_descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    // The destructor does not run when the constructor throws.
    close(_descriptor);
    throw std::runtime_error("Another game is using " + folder +
                             ". Close it, or choose another folder with --data-dir.");
  }
}

DataFolderLock::~DataFolderLock() { close(_descriptor); }

}  // namespace engine
