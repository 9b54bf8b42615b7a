/*
 * Requests a picture when the component is enabled and puts it in the target when the sprite
 * manager answers. The template does the work; the two classes at the end only choose the kind of
 * target.
 */
#pragma once

#include "data/sprites/SpriteManager.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"

namespace moonmill {

enum class SpriteLoaderType { Sprite, SpriteAtlas };

// Holds a picture in its target only while it is enabled.
template <class Picture>
class SpriteLoaderFor : public engine::Component {
 public:
  engine::Ref<Picture> Target;
  bool LoadOnEnable = false;
  SpriteLoaderType LoaderType = SpriteLoaderType::Sprite;
  // A sprite, or the atlas that holds `SpriteElement`.
  std::string Key;
  // Read only when `LoaderType` is `SpriteAtlas`.
  std::string SpriteElement;

  void Fields(engine::Archive& archive) override {
    archive("Target", Target);
    archive("LoadOnEnable", LoadOnEnable);
    archive("LoaderType", LoaderType);
    archive("Key", Key);
    archive("SpriteElement", SpriteElement);
  }

 private:
  void OnEnable() override {
    // When this is false, nothing is requested here.
    if (!LoadOnEnable) return;
    const SpriteCallback show(this, [this](const engine::Sprite& sprite) { Target->Sprite = sprite; });
    if (LoaderType == SpriteLoaderType::Sprite) {
      SpriteManager::Instance->GetSprite(Key, show);
    } else {
      SpriteManager::Instance->GetSpriteFromSpriteAtlas(Key, SpriteElement, show);
    }
  }

  void OnDisable() override {
    // The target may be gone by now, hence the test. `ReleaseSprite` empties the target's own
    // `Sprite`, including one that was set by other code.
    if (LoaderType == SpriteLoaderType::Sprite && Target) SpriteManager::ReleaseSprite(Target->Sprite);
  }
};

class DynamicSpriteLoader : public SpriteLoaderFor<engine::SpriteRenderer> {};
class DynamicSpriteLoaderUI : public SpriteLoaderFor<engine::Image> {};

}  // namespace moonmill
