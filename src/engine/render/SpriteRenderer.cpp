/*
 * Draws a sprite plain, sliced or tiled, in a rectangle around its pivot, with the transform and
 * masking set on the list beforehand.
 */
#include "engine/render/SpriteRenderer.h"

namespace engine {

void SpriteRenderer::Fields(Archive& archive) {
  Drawable::Fields(archive);
  archive("Sprite", Sprite);
  archive("Mode", Mode);
  archive("Size", _size);
  archive("FlipX", FlipX);
  archive("FlipY", FlipY);
  archive("Masking", Masking);
}

Affine SpriteRenderer::Flipped() const {
  const Affine& place = Object().ToWorld();
  // Negating an axis but not the origin mirrors the sprite about its pivot, so it stays in place.
  return {FlipX ? -place.Right : place.Right, FlipY ? -place.Up : place.Up, place.Origin};
}

void SpriteRenderer::Draw(DrawList& list) {
  if (!Sprite) return;
  if (FlipX || FlipY) list.SetTransform(Flipped(), list.Depth());
  list.SetMaskInteraction(Masking);
  const Rect rect = Sprite.AroundPivot(Size());
  switch (Mode) {
    case SpriteMode::Plain:
      list.AddSprite(Sprite, rect, Color);
      break;
    case SpriteMode::Sliced:
      list.AddSliced(Sprite, rect, Color, 1 / Sprite.PixelsPerUnit());
      break;
    case SpriteMode::Tiled:
      list.AddTiled(Sprite, rect, Color, OwnSize());
      break;
  }
  // Put back, so that what is drawn next does not inherit this masking.
  list.SetMaskInteraction(MaskInteraction::None);
}

}  // namespace engine
