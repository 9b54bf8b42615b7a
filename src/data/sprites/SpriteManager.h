#pragma once

#include <unordered_map>

#include "core/startup/Singleton.h"
#include "engine/render/SpriteAtlas.h"

namespace moonmill {

using SpriteCallback = engine::Callback<engine::Sprite>;

struct SpriteModel {
  std::string SpriteKey;
  // Empty for a plain sprite.
  std::string SpriteAtlasKey;
};

// Loads pictures on demand and answers on a later frame; a missing one gives an error line and the default
// sprite. `changeInEvent` asks for the running event's variant, whose key is "<event name>_<key>".
class SpriteManager : public Singleton<SpriteManager> {
 public:
  std::string DefaultSpriteKey;

  void Fields(engine::Archive& archive) override;

  void GetSprite(const std::string& spriteKey, const SpriteCallback& callback, bool changeInEvent = false);
  // Answers with an empty sprite when the atlas has none of that name.
  void GetSpriteFromSpriteAtlas(const std::string& spriteAtlasKey, const std::string& spriteKey,
                                const SpriteCallback& callback, bool changeInEvent = false);
  // By a name of the text asset "Sprites".
  void GetMappedSprite(const std::string& name, const SpriteCallback& callback, bool changeInEvent = false);
  void GetDefaultSprite(const SpriteCallback& callback);
  // Answers only if the atlas exists.
  void SpriteAtlasRequested(const std::string& key, const engine::Callback<engine::SpriteAtlas>& callback);
  // Lets go of the handle.
  static void ReleaseSprite(engine::Sprite& sprite) { sprite = {}; }

 private:
  void OnEnable() override;

  void ReadCatalogue();
  void AnswerWithDefault(const std::string& error, const SpriteCallback& callback);

  std::unordered_map<std::string, SpriteModel> _catalogue;
};

}  // namespace moonmill
