#include "engine/render/SpriteAtlas.h"

#include "engine/assets/Assets.h"

namespace engine {

bool SpriteAtlas::Exists(const std::string& name) { return Assets::Exists("atlases/" + name + "_0.png"); }

Sprite SpriteAtlas::GetSprite(const std::string& spriteName) const {
  const auto sprites = Assets::Document("sprites.json");
  const Value* description = sprites ? sprites->Find(spriteName) : nullptr;
  if (!description) return {};
  // A sprite on a texture that it shares with others drawn with it still belongs to its folder's atlas.
  const Value* folder = description->Find("Folder");
  const bool here =
      folder ? folder->AsText() == _name : description->Get("Atlas").AsText().starts_with(_name + "_");
  return here ? Sprite(spriteName) : Sprite();
}

}  // namespace engine
