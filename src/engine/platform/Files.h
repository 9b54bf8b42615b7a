#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace engine {

enum class FileStatus { Ok, Absent, Unreadable, NotAFile, TooLarge };

struct FileRead {
  FileStatus Status = FileStatus::Absent;
  std::string Bytes;

  bool Ok() const { return Status == FileStatus::Ok; }
};

// Reads only a regular file, or a link to one: a pipe would block and a device might never end. Stops
// at `largest` bytes.
FileRead ReadFile(const std::filesystem::path& path, size_t largest = SIZE_MAX);
bool FileExists(const std::filesystem::path& path);

// Writes under a temporary name, flushes and renames: the file is wholly old or wholly new whatever
// happens. Missing folders are created.
[[nodiscard]] std::error_code WriteFile(const std::filesystem::path& path, std::string_view bytes);

// A failed append leaves the file as it was. Missing folders are created.
[[nodiscard]] std::error_code AppendFile(const std::filesystem::path& path, std::string_view bytes);

// Makes the folder and those missing above it, each readable by its owner alone, as a player's data
// should be.
[[nodiscard]] std::error_code CreateFolders(const std::filesystem::path& folder);

// Removing an absent file succeeds.
std::error_code RemoveFile(const std::filesystem::path& path);

// The first "PATH.LABEL-N" that is free, N counting from 1.
std::filesystem::path FreeNameBeside(const std::filesystem::path& path, std::string_view label);

// Moves a damaged file to the first free "NAME.damaged-N" and gives that path; nothing if it cannot.
std::optional<std::filesystem::path> RenameAside(const std::filesystem::path& path);

// Whether a name from outside stays inside the folder it is appended to: not empty, "." or "..", and
// without slash, backslash or zero byte.
bool IsSafeFileName(std::string_view name);

enum class FileStep { Write, Flush, Rename };

// While one lives it is asked before each step of every write, and an error that it returns fails that
// step. This is how tests pull the plug.
class FileFaults {
 public:
  using Decide = std::function<std::error_code(FileStep step, const std::filesystem::path& file)>;

  explicit FileFaults(Decide decide);
  ~FileFaults();
  FileFaults(const FileFaults&) = delete;
  FileFaults& operator=(const FileFaults&) = delete;

 private:
  Decide _outer;
};

}  // namespace engine
