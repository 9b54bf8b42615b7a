#pragma once

#include "engine/render/DrawList.h"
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

  // All that the shapes were made from, but for the state of the list.
  struct Drawn {
    engine::Sprite Sprite;
    engine::Color Color;
    Rect Area;
    ImageType Type;
    bool PreserveAspect;
    float BorderScale;
    FillMethod Fill;
    float FillAmount;
    bool InWorldUnits;

    bool operator==(const Drawn&) const = default;
  };

  void DrawShapes(DrawList& list, const engine::Sprite& sprite, engine::Color color) const;
  void DrawFilled(DrawList& list, const engine::Sprite& sprite, const Rect& area, engine::Color color) const;

  // The button whose state this image shows.
  Ref<Button> _button;
  KeptFrom<Drawn> _kept;
};

}  // namespace engine
