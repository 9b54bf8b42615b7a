/*
 * Holds a save's values in memory and touches the disk only in Read, StartAfresh and Sync. Read
 * replaces the values with the stored object, StartAfresh drops them and renames the stored file,
 * and Sync writes them all out. A failed rename is remembered in `_mustMoveAside`, which ties
 * StartAfresh to the next Sync.
 */
#include "engine/platform/SaveFile.h"

#include <fmt/format.h>

#include "engine/platform/Files.h"
#include "engine/scene/Engine.h"

namespace engine {

SaveFile::SaveFile(std::string_view name) : _path(std::filesystem::path(DataFolder()) / name) {}

void SaveFile::Read() {
  const FileRead file = ReadFile(_path, LargestFile);
  switch (file.Status) {
    case FileStatus::Ok:
    case FileStatus::Absent:
      break;
    case FileStatus::Unreadable:
      throw ReadError("it cannot be opened");
    case FileStatus::NotAFile:
      throw ReadError("it is not a regular file");
    case FileStatus::TooLarge:
      throw ReadError(fmt::format("it is larger than {} MiB", LargestFile >> 20));
  }
  Value stored = file.Ok() ? ParseJson(file.Bytes) : Value::Object();
  if (!stored.IsObject()) throw ReadError("it holds no JSON object");
  // Assigned only after every check, so a Read that throws leaves the earlier values in place.
  _values = std::move(stored);
}

std::string SaveFile::StartAfresh(std::string_view problem) {
  Clear();
  const auto aside = RenameAside(_path);
  _mustMoveAside = !aside;
  return fmt::format("The save file '{}' is unreadable ({}) and {}", _path.filename().string(), problem,
                     aside ? "was kept as '" + aside->filename().string() + "'" : "could not be moved aside");
}

std::error_code SaveFile::Sync() {
  // Tries the rename again, and fails before writing if the old file is still there; one that has
  // since gone needs no move.
  if (_mustMoveAside && FileExists(_path) && !RenameAside(_path)) {
    return std::make_error_code(std::errc::file_exists);
  }
  _mustMoveAside = false;
  return WriteFile(_path, WriteJson(_values));
}

}  // namespace engine
