/*
 * Reads, replaces, appends to and renames files, and reports failures as values. WriteFile goes
 * through a temporary file beside the target: write, flush, rename, then flush the folder, and
 * that order is what keeps the old contents until the new ones are on disk. AppendFile shares the
 * write and flush steps but undoes a failure by cutting the file back. A process-wide hook, set by
 * FileFaults, is asked before the write, flush and rename steps and can make them fail.
 */
#include "engine/platform/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <utility>

namespace engine {
namespace {

namespace fs = std::filesystem;

// Empty unless a FileFaults object has put a function here, in which case InjectedFault reports no
// error.
FileFaults::Decide activeFileFaults;

// Call this straight after the failed call, before anything else can change errno.
std::error_code LastSystemError() { return {errno, std::generic_category()}; }

std::error_code InjectedFault(FileStep step, const fs::path& file) {
  return activeFileFaults ? activeFileFaults(step, file) : std::error_code();
}

// Owns one descriptor and closes it at the end of its scope. The constructor does nothing after
// open, so on failure errno still holds the reason. The mode 0600 counts only when the file is
// created.
class OpenFile {
 public:
  OpenFile(const fs::path& path, int flags) : _descriptor(::open(path.c_str(), flags | O_CLOEXEC, 0600)) {}
  ~OpenFile() {
    if (IsOpen()) ::close(_descriptor);
  }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;

  bool IsOpen() const { return _descriptor >= 0; }
  int Descriptor() const { return _descriptor; }

 private:
  int _descriptor;
};

std::error_code WriteAllBytes(const OpenFile& file, std::string_view bytes) {
  // One write may take only part of the bytes: if 4 of 10 are accepted, the loop goes on with the
  // other 6. An interrupted call is simply repeated.
  while (!bytes.empty()) {
    const ssize_t written = ::write(file.Descriptor(), bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return LastSystemError();
    if (written > 0) bytes.remove_prefix(static_cast<size_t>(written));
  }
  return {};
}

// `name` is only what the fault hook is told. WriteThenRename passes the final path, although the
// bytes go to the temporary one.
std::error_code WriteAndFlush(const OpenFile& file, const fs::path& name, std::string_view bytes) {
  if (auto error = InjectedFault(FileStep::Write, name)) return error;
  if (auto error = WriteAllBytes(file, bytes)) return error;
  if (auto error = InjectedFault(FileStep::Flush, name)) return error;
  return ::fsync(file.Descriptor()) == 0 ? std::error_code() : LastSystemError();
}

std::error_code CreateFolderOf(const fs::path& path) {
  return path.has_parent_path() ? CreateFolders(path.parent_path()) : std::error_code();
}

// Makes a rename outlast a power cut. Some file systems cannot, and the file is whole either way.
void FlushFolderOf(const fs::path& path) {
  const OpenFile folder(path.has_parent_path() ? path.parent_path() : ".", O_RDONLY | O_DIRECTORY);
  if (folder.IsOpen()) ::fsync(folder.Descriptor());
}

std::error_code WriteThenRename(const fs::path& temporary, const fs::path& path, std::string_view bytes) {
  // Truncation clears whatever an interrupted earlier write left under this name.
  const OpenFile file(temporary, O_WRONLY | O_CREAT | O_TRUNC);
  if (!file.IsOpen()) return LastSystemError();
  if (auto error = WriteAndFlush(file, path, bytes)) return error;
  if (auto error = InjectedFault(FileStep::Rename, path)) return error;
  return ::rename(temporary.c_str(), path.c_str()) == 0 ? std::error_code() : LastSystemError();
}

}  // namespace

FileRead ReadFile(const fs::path& path, size_t largest) {
  // Without O_NONBLOCK, opening a pipe waits for a writer.
  const OpenFile file(path, O_RDONLY | O_NONBLOCK);
  if (!file.IsOpen()) {
    // ENOTDIR means that something above the file in its path is no folder, so the file cannot
    // exist either.
    return {errno == ENOENT || errno == ENOTDIR ? FileStatus::Absent : FileStatus::Unreadable, {}};
  }
  struct stat facts{};
  // Asks about the open descriptor and not the path, so the file that is checked is the one that
  // is read.
  if (::fstat(file.Descriptor(), &facts) != 0) return {FileStatus::Unreadable, {}};
  if (!S_ISREG(facts.st_mode)) return {FileStatus::NotAFile, {}};
  // Refuses early, before any reading. A file of exactly `largest` bytes is still accepted.
  if (static_cast<uintmax_t>(facts.st_size) > largest) return {FileStatus::TooLarge, {}};
  std::string bytes;
  std::array<char, 65536> buffer;
  while (true) {
    const ssize_t count = ::read(file.Descriptor(), buffer.data(), buffer.size());
    if (count == 0) return {FileStatus::Ok, std::move(bytes)};
    if (count > 0) bytes.append(buffer.data(), static_cast<size_t>(count));
    // It may grow while it is read.
    if (bytes.size() > largest) return {FileStatus::TooLarge, {}};
    if (count < 0 && errno != EINTR) return {FileStatus::Unreadable, {}};
  }
}

bool FileExists(const fs::path& path) {
  std::error_code ignored;
  return fs::exists(path, ignored);
}

std::error_code WriteFile(const fs::path& path, std::string_view bytes) {
  if (auto error = CreateFolderOf(path)) return error;
  // It lies in the same folder because a rename cannot cross file systems.
  const fs::path temporary = path.string() + ".writing";
  if (auto error = WriteThenRename(temporary, path, bytes)) {
    // The result is dropped, since the caller needs the error that came first.
    RemoveFile(temporary);
    return error;
  }
  FlushFolderOf(path);
  return {};
}

std::error_code AppendFile(const fs::path& path, std::string_view bytes) {
  if (auto error = CreateFolderOf(path)) return error;
  const OpenFile file(path, O_WRONLY | O_CREAT | O_APPEND);
  if (!file.IsOpen()) return LastSystemError();
  // Taken before writing: if a file of 100 bytes fails after 30 more, it is cut back to 100. This
  // counts on nobody else appending meanwhile.
  const off_t oldSize = ::lseek(file.Descriptor(), 0, SEEK_END);
  const std::error_code error = WriteAndFlush(file, path, bytes);
  if (error && ::ftruncate(file.Descriptor(), oldSize) != 0) return LastSystemError();
  return error;
}

std::error_code CreateFolders(const fs::path& folder) {
  std::error_code ignored;
  if (folder.empty() || fs::is_directory(folder, ignored)) return {};
  // The root is its own parent, which ends the recursion. For a/b/c the calls make a, then a/b,
  // then a/b/c.
  if (folder.has_parent_path() && folder.parent_path() != folder) {
    if (auto error = CreateFolders(folder.parent_path())) return error;
  }
  if (::mkdir(folder.c_str(), 0700) == 0) return {};
  const std::error_code error = LastSystemError();
  // The folder may have appeared since the first check, made by another process or, for "a/b/", by
  // the call for its parent "a/b". A plain file of that name is still an error.
  return error == std::errc::file_exists && fs::is_directory(folder, ignored) ? std::error_code() : error;
}

std::error_code RemoveFile(const fs::path& path) {
  std::error_code error;
  fs::remove(path, error);
  return error;
}

fs::path FreeNameBeside(const fs::path& path, std::string_view label) {
  // A link that leads nowhere is taken too, and a name that cannot be looked at is not.
  const auto taken = [](const fs::path& name) {
    std::error_code unknown;
    const fs::file_type kind = fs::symlink_status(name, unknown).type();
    // If a name that cannot be looked at counted as taken, the loop below would never end in a
    // folder that may not be searched.
    return kind != fs::file_type::not_found && kind != fs::file_type::none;
  };
  fs::path free;
  int number = 0;
  do {
    free = path.string() + "." + std::string(label) + "-" + std::to_string(++number);
  } while (taken(free));
  return free;
}

std::optional<fs::path> RenameAside(const fs::path& path) {
  const fs::path aside = FreeNameBeside(path, "damaged");
  // The hook is given the new name here, not the damaged file's own.
  if (InjectedFault(FileStep::Rename, aside) || ::rename(path.c_str(), aside.c_str()) != 0) return {};
  FlushFolderOf(path);
  return aside;
}

bool IsSafeFileName(std::string_view name) {
  // The length is given because a plain literal would end at the zero byte and leave it out of the
  // set.
  constexpr std::string_view forbidden("/\\\0", 3);
  return !name.empty() && name != "." && name != ".." && name.find_first_of(forbidden) == name.npos;
}

// Keeps the hook that was active and puts it back at the end, so nested objects must end in the
// reverse order of their creation.
FileFaults::FileFaults(Decide decide) : _outer(std::exchange(activeFileFaults, std::move(decide))) {}

FileFaults::~FileFaults() { activeFileFaults = std::move(_outer); }

}  // namespace engine
