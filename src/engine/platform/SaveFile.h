#pragma once

#include <filesystem>
#include <system_error>

#include "engine/serial/Archive.h"

namespace engine {

// Typed values under text keys, held in memory and stored as one JSON object in the data folder.
class SaveFile {
 public:
  // Many times the largest save that play makes; anything larger is damage.
  static constexpr size_t LargestFile = size_t{16} << 20;

  // Starts empty, whatever is stored under that name.
  explicit SaveFile(std::string_view name);

  // Takes in what is stored; an absent file holds nothing. Throws `ReadError`.
  void Read();
  // Forgets the values and moves the stored file aside. Until it has been moved, `Sync` will not replace
  // it. Gives a line for the log.
  std::string StartAfresh(std::string_view problem);
  [[nodiscard]] std::error_code Sync();

  // Throws `ReadError` when the key holds something else.
  template <class T>
  T Load(std::string_view key, T fallback = {}) const {
    const Value& value = Get(key);
    return value.IsNull() ? std::move(fallback) : FromValue<T>(value);
  }
  template <class T>
  void Save(std::string_view key, const T& value) {
    Set(key, ToValue(value));
  }

  const Value& Get(std::string_view key) const { return _values.Get(key); }
  void Set(std::string_view key, Value value) { _values[key] = std::move(value); }
  bool Remove(std::string_view key) { return _values.Remove(key); }
  void Clear() { _values = Value::Object(); }

 private:
  std::filesystem::path _path;
  Value _values = Value::Object();
  bool _mustMoveAside = false;
};

}  // namespace engine
