#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/math/Geometry.h"
#include "engine/render/DrawCommand.h"
#include "engine/render/Material.h"
#include "engine/render/Projection.h"
#include "engine/render/Sprite.h"

namespace engine {

class Drawable;
class SceneObject;

// Shapes of one picture that their owner keeps from one frame to the next, with the state of the list they
// were made in, so that while neither changes they are copied instead of made again. The owner keeps their
// picture alive, as a part of what it made them from.
class KeptShapes {
 private:
  friend class DrawList;

  bool _valid = false;
  Affine _localToScreen;
  PixelRect _clip;
  float _alpha = 1;
  const Texture* _picture = nullptr;
  DrawEffect _effect;
  std::vector<Vertex> _vertices;
  // Counted from the first of `_vertices`.
  std::vector<uint32_t> _indices;
};

// How a shape in the world answers to the sprite masks.
enum class MaskInteraction { None, Inside, Outside };

// One frame's triangles, in painting order, gathered into as few draw calls as that order allows.
// Shapes are given in the local space last set; those that miss the screen or the clip are dropped.
// Knows nothing of GL.
class DrawList {
 public:
  // Multiplies the alpha of all that is added.
  float Alpha = 1;
  // False under a canvas, where one design pixel is one unit.
  bool InWorldUnits = true;
  // The most textures that one command may use.
  int TextureSlots = DrawCommand::MaxTextures;

  // Empties the list, keeping its memory.
  void Begin(Vec2 screenSize);
  // Starts a camera's pass, or the overlay's; no mask of an earlier pass is left.
  void BeginPass(const Projection& projection);
  // Forgets clips, nested masks, alpha, material and transform.
  void ResetState();

  // Draws in the local space of the drawable's object, with its material, whether or not it is enabled.
  void Draw(Drawable& drawable);
  // The object's enabled drawables, but for one that draws children, in the order of its components.
  void DrawObject(const SceneObject& object);
  void SetTransform(const Affine& localToWorld, float z);
  const Affine& LocalToWorld() const { return _localToWorld; }
  float Depth() const { return _z; }
  void SetMaterial(const Material& material);
  // Units of local space for one design pixel of the sprite.
  float UnitsPerPixel(const Sprite& sprite) const { return InWorldUnits ? 1 / sprite.PixelsPerUnit() : 1; }
  bool IsVisible(const Rect& rect) const;

  // In all of these an empty sprite draws as plain colour.
  void AddSprite(const Sprite& sprite, const Rect& rect, Color color);
  // Nine-sliced. `borderScale` is the units that one design pixel of border takes; borders shrink to fit.
  void AddSliced(const Sprite& sprite, const Rect& rect, Color color, float borderScale = 1);
  // Repeats from the bottom left corner; the last row and column are cut short.
  void AddTiled(const Sprite& sprite, const Rect& rect, Color color, Vec2 tileSize);
  // A fan about the first point. `uvs` run from (0, 0) at the sprite's bottom left to (1, 1).
  void AddPolygon(const Sprite& sprite, std::span<const Vec2> points, std::span<const Vec2> uvs, Color color);
  // `dilation` fattens the glyph by that fraction of its distance field's reach.
  void AddGlyph(const TextureRegion& region, const Rect& rect, Color color, float dilation);

  // Adds what was kept, and is true, when the list's transform, clip and alpha are those it was made under
  // and no material is set. The owner answers for the rest of what made the shapes.
  bool AddKept(const KeptShapes& kept);
  // Keeps the shapes added from here to `EndKeeping`, and is true, if they all used one picture and no
  // material is set. The transform, clip and alpha stay as they are in between, and keeping does not nest.
  void BeginKeeping();
  bool EndKeeping(KeptShapes& kept);

  // Narrows drawing to the screen bounds of a local rectangle.
  void PushClip(const Rect& rect);
  void PopClip();
  // Narrows drawing to the opaque part of what `shape` draws. Pop with the same shape.
  void PushMask(Drawable& shape);
  void PopMask(Drawable& shape);
  // Adds the opaque part of a sprite to the area that SetMaskInteraction refers to.
  void AddSpriteMask(const Sprite& sprite, const Rect& rect);
  void SetMaskInteraction(MaskInteraction interaction);

  Vec2 ScreenSize() const { return _screenSize; }
  const std::vector<Vertex>& Vertices() const { return _vertices; }
  const std::vector<uint32_t>& Indices() const { return _indices; }
  const std::vector<DrawCommand>& Commands() const { return _commands; }

 private:
  struct Brush {
    TextureRegion Picture;
    VertexShading Shading = VertexShading::Plain;
    DrawEffect Effect;
    uint8_t Dilation = 0;
  };

  Brush BrushFor(const Sprite& sprite) const;
  void AddQuad(const Brush& brush, const Rect& rect, const Rect& uv, Color color);
  // Of points already on the screen.
  void AddFanIfVisible(const Brush& brush, std::span<const Vec2> onScreen, std::span<const Vec2> uvs,
                       Color color);
  uint8_t JoinCommand(const Brush& brush);
  void DrawStencil(Drawable& shape, StencilState state);
  bool TouchesClip(const Rect& bounds) const;

  Vec2 _screenSize;
  Projection _projection;
  Affine _localToWorld;
  float _z = 0;
  Affine _localToScreen;
  std::optional<MaterialSettings> _material;
  std::vector<PixelRect> _clips;
  uint8_t _maskDepth = 0;
  StencilState _stencil;
  bool _stencilIsStale = true;

  std::vector<Vertex> _vertices;
  std::vector<uint32_t> _indices;
  std::vector<DrawCommand> _commands;
  // What is being kept: where it begins, and the one picture and effect that it uses so far.
  struct Keeping {
    size_t FirstVertex = 0;
    size_t FirstIndex = 0;
    const Texture* Picture = nullptr;
    DrawEffect Effect;
    bool Joined = false;
    bool Mixed = false;
  };
  std::optional<Keeping> _keeping;
  // Scratch for a polygon's points on the screen.
  std::vector<Vec2> _onScreen;
};

// Kept shapes with what their owner made them from.
template <class Source>
struct KeptFrom {
  KeptShapes Shapes;
  std::optional<Source> From;

  // Adds the kept shapes if they were made from `source`, or else adds them anew with `draw` and keeps those.
  template <class Draw>
  void Add(DrawList& list, const Source& source, Draw draw) {
    if (From == source && list.AddKept(Shapes)) return;
    From.reset();
    list.BeginKeeping();
    draw();
    if (list.EndKeeping(Shapes)) From = source;
  }
};

}  // namespace engine
