#pragma once

#include <filesystem>
#include <fstream>

#include "engine/serial/Value.h"

namespace services {

// A file of JSON lines that stays small: when it is full it becomes NAME.old, and a new one begins.
class Journal {
 public:
  static constexpr std::streamoff MostBytes = 2 << 20;

  explicit Journal(std::filesystem::path file) : _file(std::move(file)) {}

  // Adds the time. A line that cannot be written is lost, with one warning a run.
  void Append(engine::Value::Object line);

 private:
  void Open();

  std::filesystem::path _file;
  std::ofstream _stream;
  bool _warned = false;
};

}  // namespace services
