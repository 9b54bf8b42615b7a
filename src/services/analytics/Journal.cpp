/*
 * Appends JSON lines to a file through a descriptor that the first `Append` opens. `_size` marks
 * the end of the last whole line: each write starts there, and it moves on only when the whole
 * line is in the file. `Open` sets it again, after moving a full file aside and cutting a torn
 * end.
 */
#include "services/analytics/Journal.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>

#include "engine/base/Log.h"
#include "engine/math/Math.h"
#include "engine/platform/Files.h"
#include "engine/time/Time.h"

namespace services {

namespace {

// Where the last whole line ends: the file's size, or less when a crash tore its last line.
off_t EndOfLastLine(int descriptor, off_t size) {
  char last = '\n';
  if (size == 0 || ::pread(descriptor, &last, 1, size - 1) != 1 || last == '\n') return size;
  std::array<char, 4096> buffer{};
  // Searches backwards in blocks. In a file of 5000 bytes the first block starts at 904; a last
  // newline at index 95 gives 904 + 96 = 1000, the offset just after it.
  for (off_t end = size; end > 0;) {
    const off_t start = std::max<off_t>(end - static_cast<off_t>(buffer.size()), 0);
    const ssize_t count = ::pread(descriptor, buffer.data(), static_cast<size_t>(end - start), start);
    if (count <= 0) return size;
    for (ssize_t at = count; at > 0; --at) {
      if (buffer[at - 1] == '\n') return start + at;
    }
    end = start;
  }
  // Without a newline the whole file is one torn line, and nothing of it is kept.
  return 0;
}

}  // namespace

void Journal::Append(engine::Value::Object line) {
  // The size is checked before the write, so the last line may take the file past `MostBytes`.
  if ((_descriptor < 0 || _size >= MostBytes) && !Open()) return;
  line.insert(line.begin(), {"time", engine::ToInt64(engine::Time::UtcSeconds())});
  if (Write(engine::WriteJson(std::move(line)) + "\n")) return;
  if (!std::exchange(_warned, true)) engine::LogWarning("Unable to write to " + _file.string());
}

bool Journal::Open() {
  // The old descriptor would follow the renamed file, so it is closed first.
  Close();
  if (engine::CreateFolders(_file.parent_path())) return false;
  std::error_code error;
  const uintmax_t size = std::filesystem::file_size(_file, error);
  if (!error && size >= static_cast<uintmax_t>(MostBytes))
    std::filesystem::rename(_file, _file.string() + ".old", error);
  _descriptor = ::open(_file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (_descriptor < 0) return false;
  // A journal from an older game may be readable by others.
  ::fchmod(_descriptor, 0600);
  const off_t end = ::lseek(_descriptor, 0, SEEK_END);
  _size = end < 0 ? 0 : EndOfLastLine(_descriptor, end);
  if (_size != end && ::ftruncate(_descriptor, _size) != 0) {
    Close();
    return false;
  }
  return true;
}

void Journal::Close() {
  if (_descriptor >= 0) ::close(std::exchange(_descriptor, -1));
}

// Writes at the end, and takes back any part of a line that did not fit.
bool Journal::Write(std::string_view bytes) {
  for (std::string_view rest = bytes; !rest.empty();) {
    // With `_size` 1000 and 20 of 50 bytes written, the rest goes to offset 1020.
    const ssize_t written = ::pwrite(_descriptor, rest.data(), rest.size(),
                                     _size + static_cast<off_t>(bytes.size() - rest.size()));
    if (written > 0) rest.remove_prefix(static_cast<size_t>(written));
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      // If the cut fails too, closing makes the next `Append` go through `Open`, which looks for a
      // torn line again.
      if (::ftruncate(_descriptor, _size) != 0) Close();
      return false;
    }
  }
  _size += static_cast<off_t>(bytes.size());
  return true;
}

}  // namespace services
