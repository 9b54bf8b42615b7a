/*
 * Declares matching sprite helpers for UI images and sprite renderers, in a form that takes one
 * value and a form that picks between two by a condition; colours can be set on images only. All
 * are static and keep no state.
 */
#pragma once

#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"

// Setters for optional parts: with anything missing they change nothing, give false, and warn if asked to.
namespace moonmill {

class ImageExtension {
 public:
  static bool SetSprite(engine::Ref<engine::Image> source, const engine::Sprite& sprite,
                        bool debugWarning = true);
  // Refuses if either sprite is missing, whichever one `condition` picks.
  static bool SetSprite(engine::Ref<engine::Image> source, const engine::Sprite& spriteOnTrue,
                        const engine::Sprite& spriteOnFalse, bool condition, bool debugWarning = true);
  static bool SetColor(engine::Ref<engine::Image> source, engine::Color color, bool debugWarning = true);
  static bool SetColor(engine::Ref<engine::Image> source, engine::Color colorOnTrue,
                       engine::Color colorOnFalse, bool condition, bool debugWarning = true);
};

class SpriteRendererExtension {
 public:
  static bool SetSprite(engine::Ref<engine::SpriteRenderer> source, const engine::Sprite& sprite,
                        bool debugWarning = true);
  static bool SetSprite(engine::Ref<engine::SpriteRenderer> source, const engine::Sprite& spriteOnTrue,
                        const engine::Sprite& spriteOnFalse, bool condition, bool debugWarning = true);
};

}  // namespace moonmill
