#pragma once

#include "engine/ui/Graphic.h"

namespace engine {

class Button;

// `Sliced` keeps the borders of a sprite that has any, and is the same as `Simple` otherwise.
enum class ImageType { Simple, Sliced, Tiled, Filled };
// Where a filled image grows from. The radial ones start at twelve o'clock.
enum class FillMethod { FromLeft, FromRight, FromBottom, FromTop, Clockwise, CounterClockwise };

// A sprite stretched over its rectangle; without one, plain colour.
class Image : public Graphic {
 public:
  engine::Sprite Sprite;
  ImageType Type = ImageType::Sliced;
  // Shows the whole sprite in its own proportions, as large as fits.
  bool PreserveAspect = false;
  // The size of slice borders and tiles, against the sprite's own.
  float BorderScale = 1;
  FillMethod Fill = FillMethod::FromLeft;
  // From 0 to 1.
  float FillAmount = 1;

  void Fields(Archive& archive) override;

  // Gives the rectangle the sprite's own size.
  void SetNativeSize();

  void Draw(DrawList& list) override;
  LayoutSizes Sizes(Axis axis) override { return {0, Along(Sprite.Size(), axis), -1}; }

 private:
  friend class Button;

  void DrawFilled(DrawList& list, const engine::Sprite& sprite, const Rect& area, engine::Color color) const;

  // The button whose state this image shows.
  Ref<Button> _button;
};

}  // namespace engine
