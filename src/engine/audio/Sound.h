#pragma once

#include <string>
#include <string_view>

namespace engine {

// A sound of content/sounds, by name. A missing one is logged once and plays as silence.
class Sound {
 public:
  static constexpr std::string_view AssetKind = "sound";
  static bool Exists(const std::string& name);

  Sound() = default;
  explicit Sound(std::string name) : _name(std::move(name)) {}

  const std::string& Name() const { return _name; }
  // In seconds.
  float Length() const;
  explicit operator bool() const { return !_name.empty(); }
  bool operator==(const Sound&) const = default;

 private:
  std::string _name;
};

}  // namespace engine
