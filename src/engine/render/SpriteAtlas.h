#pragma once

#include "engine/render/Sprite.h"

namespace engine {

// A light handle to the sprites of one top folder of content/art/, after which it is named, wherever they
// are packed.
class SpriteAtlas {
 public:
  static constexpr std::string_view AssetKind = "sprite atlas";
  static bool Exists(const std::string& name);

  SpriteAtlas() = default;
  explicit SpriteAtlas(std::string name) : _name(std::move(name)) {}

  const std::string& Name() const { return _name; }
  // Empty when this atlas has no sprite of that name.
  Sprite GetSprite(const std::string& spriteName) const;

 private:
  std::string _name;
};

}  // namespace engine
