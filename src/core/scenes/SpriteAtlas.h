#pragma once

#include "engine/assets/Assets.h"

namespace moonmill {

// One of the pictures that the content build packs sprites into.
class SpriteAtlas {
 public:
  static constexpr std::string_view AssetKind = "atlas";
  static bool Exists(const std::string& key) { return engine::Assets::Exists("atlases/" + key + ".png"); }

  SpriteAtlas() = default;
  explicit SpriteAtlas(std::string key) : _key(std::move(key)) {}
  const std::string& Name() const { return _key; }

 private:
  std::string _key;
};

}  // namespace moonmill
