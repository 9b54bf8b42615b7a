#pragma once

#include "engine/render/Drawable.h"

namespace engine {

// Marks the opaque part of its sprite as the inside, for all sprites whose `Masking` asks. Unseen itself.
class SpriteMask : public Drawable {
 public:
  engine::Sprite Sprite;

  SpriteMask();
  void Fields(Archive& archive) override { archive("Sprite", Sprite); }
  void Draw(DrawList& list) override;
};

}  // namespace engine
