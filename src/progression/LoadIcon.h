#pragma once

#include <string>

#include "core/widgets/SpriteExtensions.h"
#include "data/sprites/SpriteManager.h"
#include "engine/ui/Image.h"

namespace moonmill {

// Shows the named sprite once it has loaded. With no name the image keeps its picture.
inline void LoadIcon(engine::Ref<engine::Image> image, const std::string& name) {
  if (!image || name.empty()) return;
  SpriteManager::Instance->GetMappedSprite(
      name, {image, [image](const engine::Sprite& sprite) { ImageExtension::SetSprite(image, sprite); }});
}

}  // namespace moonmill
