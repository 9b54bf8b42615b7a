#pragma once

#include <string>

namespace engine {

// Keeps a second game out of a data folder for as long as it lives, or its process does.
class DataFolderLock {
 public:
  // Creates the folder if need be. Throws, with a line for the player, when it is taken or cannot be written.
  explicit DataFolderLock(const std::string& folder);
  ~DataFolderLock();
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

 private:
  int _descriptor = -1;
};

}  // namespace engine
