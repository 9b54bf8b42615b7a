/*
 * Puts sprites and colours on UI images and sprite renderers, telling the caller by a bool whether
 * the value was set. The public sprite functions only choose a set of warnings; the work lies in
 * two templates that both kinds of target share. The two-sprite form checks its own inputs, then
 * hands the chosen sprite to the one-sprite form, and each refusal goes through RefuseToSet.
 */
#include "core/widgets/SpriteExtensions.h"

#include "core/helpers/LogHelper.h"

namespace moonmill {
namespace {

// The warning for each thing that can be missing.
struct SpriteWarnings {
  // The tables below fill these by position, so a change of order here must be made there too.
  std::string_view Source, Sprite, OnTrue, OnFalse;
};

constexpr SpriteWarnings ImageWarnings{
    "Unable to set image sprite. Null image instance",
    "Unable to set image sprite. Null sprite instance",
    "Unable to set image sprite. Null sprite on true parameter instance",
    "Unable to set image sprite. Null sprite on false condition instance",
};
constexpr SpriteWarnings RendererWarnings{
    "Unable to set SpriteRenderer sprite. Null image instance",
    "Unable to set SpriteRenderer sprite. Null sprite instance",
    "Unable to set SpriteRenderer sprite. Null sprite on true parameter instance",
    "Unable to set SpriteRenderer sprite. Null sprite on false condition instance",
};

// The result is always false, so that a caller can warn and give up in one return statement.
bool RefuseToSet(std::string_view warning, bool warn) {
  if (warn) LogHelper::LogWarning(warning);
  return false;
}

// `auto` lets one body serve both Image and SpriteRenderer, which need only a `Sprite` member
// here. The target is tested first, so with both missing only its warning is given.
bool AssignSprite(auto source, const engine::Sprite& sprite, const SpriteWarnings& warnings, bool warn) {
  if (!source) return RefuseToSet(warnings.Source, warn);
  if (!sprite) return RefuseToSet(warnings.Sprite, warn);
  source->Sprite = sprite;
  return true;
}

bool AssignEitherSprite(auto source, const engine::Sprite& onTrue, const engine::Sprite& onFalse,
                        bool condition, const SpriteWarnings& warnings, bool warn) {
  // Both sprites must be there, even the one not chosen: with `condition` true and `onFalse`
  // empty, nothing is set and the OnFalse warning is used. An empty source skips both tests and is
  // reported by AssignSprite.
  if (source && !onTrue) return RefuseToSet(warnings.OnTrue, warn);
  if (source && !onFalse) return RefuseToSet(warnings.OnFalse, warn);
  return AssignSprite(source, condition ? onTrue : onFalse, warnings, warn);
}

}  // namespace

bool ImageExtension::SetSprite(engine::Ref<engine::Image> source, const engine::Sprite& sprite,
                               bool debugWarning) {
  return AssignSprite(source, sprite, ImageWarnings, debugWarning);
}

bool ImageExtension::SetSprite(engine::Ref<engine::Image> source, const engine::Sprite& spriteOnTrue,
                               const engine::Sprite& spriteOnFalse, bool condition, bool debugWarning) {
  return AssignEitherSprite(source, spriteOnTrue, spriteOnFalse, condition, ImageWarnings, debugWarning);
}

bool ImageExtension::SetColor(engine::Ref<engine::Image> source, engine::Color color, bool debugWarning) {
  if (!source) return RefuseToSet("Unable to set color to an image. Null image instance", debugWarning);
  source->Color = color;
  return true;
}

bool ImageExtension::SetColor(engine::Ref<engine::Image> source, engine::Color colorOnTrue,
                              engine::Color colorOnFalse, bool condition, bool debugWarning) {
  return SetColor(source, condition ? colorOnTrue : colorOnFalse, debugWarning);
}

bool SpriteRendererExtension::SetSprite(engine::Ref<engine::SpriteRenderer> source,
                                        const engine::Sprite& sprite, bool debugWarning) {
  return AssignSprite(source, sprite, RendererWarnings, debugWarning);
}

bool SpriteRendererExtension::SetSprite(engine::Ref<engine::SpriteRenderer> source,
                                        const engine::Sprite& spriteOnTrue,
                                        const engine::Sprite& spriteOnFalse, bool condition,
                                        bool debugWarning) {
  return AssignEitherSprite(source, spriteOnTrue, spriteOnFalse, condition, RendererWarnings, debugWarning);
}

}  // namespace moonmill
