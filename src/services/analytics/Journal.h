#pragma once

#include <sys/types.h>

#include <filesystem>

#include "engine/serial/Value.h"

namespace services {

// A file of JSON lines that stays small: when it is full it becomes NAME.old, and a new one begins. Each
// line is whole or absent: a write cut short is taken back, and a torn last line, left by a crash, goes
// when the file is next opened.
class Journal {
 public:
  static constexpr off_t MostBytes = 2 << 20;

  explicit Journal(std::filesystem::path file) : _file(std::move(file)) {}
  ~Journal() { Close(); }
  Journal(const Journal&) = delete;
  Journal& operator=(const Journal&) = delete;

  // Adds the time. A line that cannot be written is lost, with one warning a run.
  void Append(engine::Value::Object line);

 private:
  bool Open();
  void Close();
  bool Write(std::string_view bytes);

  std::filesystem::path _file;
  int _descriptor = -1;
  off_t _size = 0;
  bool _warned = false;
};

}  // namespace services
