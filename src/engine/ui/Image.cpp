/*
 * Draws a sprite or plain colour into the object's rectangle as a whole, in slices, in tiles or
 * partly filled. `Draw` lets the button alter copies of the sprite and colour, then gathers what
 * the shapes depend on into a `Drawn`, and passes it to `_kept` with the call that makes them.
 * `DrawShapes` picks the way of drawing.
 */
#include "engine/ui/Image.h"

#include "engine/render/DrawList.h"
#include "engine/ui/Button.h"

namespace engine {
namespace {

// The shown part of a filled image, as a fan in the unit square.
std::vector<Vec2> FillOutline(FillMethod method, float amount) {
  const auto box = [](float left, float bottom, float right, float top) {
    return std::vector<Vec2>{{left, bottom}, {right, bottom}, {right, top}, {left, top}};
  };
  if (method == FillMethod::FromLeft) return box(0, 0, amount, 1);
  if (method == FillMethod::FromRight) return box(1 - amount, 0, 1, 1);
  if (method == FillMethod::FromBottom) return box(0, 0, 1, amount);
  if (method == FillMethod::FromTop) return box(0, 1 - amount, 1, 1);

  const Vec2 centre{0.5f, 0.5f};
  // Turns a share of a full turn into a point on the edge of the unit square. Dividing by the
  // longer side of the ray stretches it to the edge: clockwise, 0.125 gives 0.5, 0.5 from the
  // centre, the corner 1, 1.
  const auto onEdge = [&](float turns) {
    const float angle = turns * 2 * Pi * (method == FillMethod::Clockwise ? 1.0f : -1.0f);
    const Vec2 ray{std::sin(angle), std::cos(angle)};
    return centre + ray / (2 * std::max(std::abs(ray.X), std::abs(ray.Y)));
  };
  std::vector<Vec2> fan{centre, onEdge(0)};
  // The corners passed on the way have to be points too, or the outline would cut across them.
  // Half a turn clockwise gives the centre, then 0.5, 1, then 1, 1, then 1, 0, then 0.5, 0.
  for (const float corner : {0.125f, 0.375f, 0.625f, 0.875f}) {
    if (corner < amount) fan.push_back(onEdge(corner));
  }
  fan.push_back(onEdge(amount));
  return fan;
}

Rect FittedInto(const Rect& area, Vec2 shape) {
  if (shape.X <= 0 || shape.Y <= 0) return area;
  // A shape of 200 by 100 in an area of 100 by 100 is scaled by min(0.5, 1) and becomes 100 by 50,
  // centred.
  return Rect::Around(area.Centre(), shape * std::min(area.Width() / shape.X, area.Height() / shape.Y));
}

}  // namespace

void Image::Fields(Archive& archive) {
  Graphic::Fields(archive);
  archive("Sprite", Sprite);
  archive("Type", Type);
  archive("PreserveAspect", PreserveAspect);
  archive("BorderScale", BorderScale);
  archive("Fill", Fill);
  archive("FillAmount", FillAmount);
}

void Image::SetNativeSize() {
  if (!Sprite) return;
  Object().SetAnchors({Object().Anchors().Min, Object().Anchors().Min});
  Object().SetSize(Sprite.Size());
}

void Image::Draw(DrawList& list) {
  engine::Sprite sprite = Sprite;
  engine::Color color = Color;
  if (_button) _button->ShowState(list, sprite, color);
  // Whatever else comes to affect the shapes belongs in here too, so that a change of it makes the
  // values differ.
  const Drawn drawn{sprite, color,      Object().LocalRect(), Type, PreserveAspect, BorderScale,
                    Fill,   FillAmount, list.InWorldUnits};
  _kept.Add(list, drawn, [&] { DrawShapes(list, sprite, color); });
}

void Image::DrawShapes(DrawList& list, const engine::Sprite& sprite, engine::Color color) const {
  const Rect area = PreserveAspect ? FittedInto(Object().LocalRect(), sprite.Size()) : Object().LocalRect();
  if (area.Width() <= 0 || area.Height() <= 0) return;
  const float scale = BorderScale * list.UnitsPerPixel(sprite);
  if (Type == ImageType::Filled) {
    DrawFilled(list, sprite, area, color);
  } else if (Type == ImageType::Tiled && sprite) {
    list.AddTiled(sprite, area, color, sprite.Size() * scale);
  } else if (Type == ImageType::Sliced && !PreserveAspect) {
    list.AddSliced(sprite, area, color, scale);
  } else {
    // Also reached by tiles without a sprite, and by slices that preserve the aspect.
    list.AddSprite(sprite, area, color);
  }
}

void Image::DrawFilled(DrawList& list, const engine::Sprite& sprite, const Rect& area,
                       engine::Color color) const {
  if (!(FillAmount > 0)) return;
  const std::vector<Vec2> outline = FillOutline(Fill, Clamp01(FillAmount));
  const bool radial = Fill == FillMethod::Clockwise || Fill == FillMethod::CounterClockwise;
  if (!radial && sprite.Border() != SpriteBorder{}) {
    // Corners 0 and 2 of the box are opposite ones. The sliced sprite is made narrower instead of
    // being cut, so its borders stay whole: 0.3 of a width of 200 is drawn 60 wide.
    list.AddSliced(sprite, {area.At(outline[0]), area.At(outline[2])}, color,
                   BorderScale * list.UnitsPerPixel(sprite));
    return;
  }
  std::vector<Vec2> points = outline;
  for (Vec2& point : points) point = area.At(point);
  // The outline in the unit square says which part of the sprite to take, and the mapped points
  // where it goes, so the sprite is cut and not squeezed.
  list.AddPolygon(sprite, points, outline, color);
}

}  // namespace engine
