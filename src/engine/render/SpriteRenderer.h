#pragma once

#include <optional>

#include "engine/render/DrawList.h"
#include "engine/render/Drawable.h"

namespace engine {

enum class SpriteMode { Plain, Sliced, Tiled };

// A sprite in the world, with its pivot at the object's place. Without a sprite it draws nothing.
class SpriteRenderer : public Drawable {
 public:
  engine::Sprite Sprite;
  SpriteMode Mode = SpriteMode::Plain;
  bool FlipX = false;
  bool FlipY = false;
  MaskInteraction Masking = MaskInteraction::None;

  void Fields(Archive& archive) override;
  void Draw(DrawList& list) override;

  // The drawn size in local units: the sprite's own until one is set.
  Vec2 Size() const { return _size.value_or(OwnSize()); }
  void SetSize(Vec2 size) { _size = size; }
  // The upright box around it in the world, also while inactive.
  Rect Bounds() const { return Flipped().Bounds(Sprite.AroundPivot(Size())); }

 private:
  Vec2 OwnSize() const { return Sprite.Size() / Sprite.PixelsPerUnit(); }
  Affine Flipped() const;

  std::optional<Vec2> _size;
};

}  // namespace engine
