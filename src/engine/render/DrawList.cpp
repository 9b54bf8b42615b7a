/*
 * Turns the shapes of one frame into vertices, indices and draw commands. Begin empties the list
 * and opens a first pass; a pass sets its projection before it resets the rest, since the reset
 * computes the transform from it. Shapes added afresh are placed on the screen, tested against the
 * innermost clip, and only then given a command and a texture slot, so what is dropped leaves no
 * trace. Clip, stencil and effect belong to a command, while tint, shading and slot travel with
 * each vertex. Kept shapes skip the placing and are copied into whichever command suits them now.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/render/Drawable.h"

namespace engine {
namespace {

// The stencil's top bit is the sprite masks', the next the renderer's; the others count nested masks.
constexpr uint8_t SpriteMaskBit = 0x80;
constexpr uint8_t MaskDepthBits = 0x3F;
static_assert((SpriteMaskBit | MaskDepthBits | StencilState::PaintedBit) == 0xFF &&
              (MaskDepthBits & StencilState::PaintedBit) == 0);

// Rounds to the nearest step: 0.5 gives 128, and 0.001 gives 0. Values above 1 give 255; negative
// ones and NaN give 0.
uint8_t UnitToByte(float value) {
  return value > 0 ? static_cast<uint8_t>(std::min(value, 1.0f) * 255 + 0.5f) : 0;
}

std::array<Vec2, 4> CornersOf(const Rect& rect) {
  return {rect.Min, {rect.Max.X, rect.Min.Y}, rect.Max, {rect.Min.X, rect.Max.Y}};
}

// Adding a half and cutting off rounds to the nearest only because the clips passed in never go
// below 0. With limits 0 and 100, 10.4 gives 10, 10.5 gives 11 and 250 gives 100.
int RoundWithin(float value, int low, int high) {
  return value > static_cast<float>(low) ? static_cast<int>(std::min(value + 0.5f, static_cast<float>(high)))
                                         : low;
}

}  // namespace

void DrawList::Begin(Vec2 screenSize) {
  _screenSize = screenSize;
  _vertices.clear();
  _indices.clear();
  _commands.clear();
  _keeping.reset();
  BeginPass({});
}

void DrawList::BeginPass(const Projection& projection) {
  _projection = projection;
  // Only marks the stencil as left over. The clear is carried by the pass's first command that
  // uses the stencil, so a pass without masks has none.
  _stencilIsStale = true;
  ResetState();
}

void DrawList::ResetState() {
  Alpha = 1;
  InWorldUnits = true;
  _material.reset();
  // The lowest clip is the whole screen, and PopClip never removes it, so `_clips.back()` is there
  // for all that follows.
  _clips.assign(1, {0, 0, static_cast<int>(_screenSize.X), static_cast<int>(_screenSize.Y)});
  _maskDepth = 0;
  _stencil = {};
  SetTransform({}, 0);
}

// The transform and material stay set afterwards, also when a mask is drawn through here, so a
// caller that goes on adding shapes of its own must set them again.
void DrawList::Draw(Drawable& drawable) {
  SetTransform(drawable.Object().ToWorld(), drawable.Object().WorldPosition().Z);
  SetMaterial(drawable.Material);
  drawable.Draw(*this);
}

void DrawList::DrawObject(const SceneObject& object) {
  for (int i = 0; i < object.ComponentCount(); ++i) {
    Drawable* drawable = object.ComponentAt(i).AsDrawable();
    if (drawable && drawable->Enabled() && !drawable->DrawsChildren()) Draw(*drawable);
  }
}

void DrawList::SetTransform(const Affine& localToWorld, float z) {
  _localToWorld = localToWorld;
  _z = z;
  const float scale = _projection.ScaleAt(z);
  // Local to world comes first, then the scale at this depth and the place where the world's
  // origin lands. With scale 2 and the origin at (400, 300), world point (10, 5) lands at (420,
  // 310).
  _localToScreen = Affine{{scale, 0}, {0, scale}, _projection.ToScreen({0, 0, z})} * localToWorld;
}

void DrawList::SetMaterial(const Material& material) {
  _material = material ? std::optional(*material) : std::nullopt;
}

// The comparisons are strict, so bounds that merely share an edge with the clip, or have no width
// or height, do not touch it.
bool DrawList::TouchesClip(const Rect& bounds) const {
  const PixelRect& clip = _clips.back();
  return std::max(bounds.Min.X, static_cast<float>(clip.X)) <
             std::min(bounds.Max.X, static_cast<float>(clip.X + clip.Width)) &&
         std::max(bounds.Min.Y, static_cast<float>(clip.Y)) <
             std::min(bounds.Max.Y, static_cast<float>(clip.Y + clip.Height));
}

bool DrawList::IsVisible(const Rect& rect) const { return TouchesClip(_localToScreen.Bounds(rect)); }

// The corners go to the screen once, for both the test against the clip and the vertices.
void DrawList::AddQuad(const Brush& brush, const Rect& rect, const Rect& uv, Color color) {
  std::array<Vec2, 4> corners = CornersOf(rect);
  for (Vec2& corner : corners) corner = _localToScreen.Point(corner);
  AddFanIfVisible(brush, corners, CornersOf(uv), color);
}

void DrawList::AddPolygon(const Sprite& sprite, std::span<const Vec2> points, std::span<const Vec2> uvs,
                          Color color) {
  // The fan needs at least one triangle: with fewer points its `count - 2` would come to nothing
  // or wrap around. It also reads one uv for each point.
  if (points.size() < 3 || uvs.size() != points.size()) return;
  _onScreen.clear();
  for (const Vec2 point : points) _onScreen.push_back(_localToScreen.Point(point));
  AddFanIfVisible(BrushFor(sprite), _onScreen, uvs, color);
}

void DrawList::AddFanIfVisible(const Brush& brush, std::span<const Vec2> onScreen, std::span<const Vec2> uvs,
                               Color color) {
  Rect bounds{onScreen[0], onScreen[0]};
  for (const Vec2 point : onScreen.subspan(1)) bounds = bounds.Including(point);
  if (!TouchesClip(bounds)) return;
  const uint8_t alpha = UnitToByte(color.A * Alpha);
  // Tested after rounding, so a shape too faint to reach 1 of 255 is dropped too, before it can
  // open a command.
  if (alpha == 0) return;

  Vertex vertex{};
  vertex.Tint = {UnitToByte(color.R), UnitToByte(color.G), UnitToByte(color.B), alpha};
  // Must come before the vertices and indices are appended, since a new command takes the present
  // end of `_indices` as its first index.
  vertex.Slot = JoinCommand(brush);
  vertex.Shading = brush.Shading;
  vertex.Additive = _material && _material->Additive;
  vertex.Dilation = brush.Dilation;
  const auto first = static_cast<uint32_t>(_vertices.size());
  const auto count = static_cast<uint32_t>(onScreen.size());
  _vertices.resize(first + count);
  Vertex* out = &_vertices[first];
  for (uint32_t i = 0; i < count; ++i) {
    vertex.X = onScreen[i].X;
    vertex.Y = onScreen[i].Y;
    vertex.U = brush.Picture.X + uvs[i].X * brush.Picture.Width;
    // The uvs run upwards and texels downwards. For a picture at Y 64 with height 32, uv 0 gives
    // 96 and uv 1 gives 64.
    vertex.V = brush.Picture.Y + (1 - uvs[i].Y) * brush.Picture.Height;
    out[i] = vertex;
  }
  const size_t firstIndex = _indices.size();
  _indices.resize(firstIndex + 3 * (count - 2));
  uint32_t* corner = &_indices[firstIndex];
  // Five points give three triangles, 0 1 2, 0 2 3 and 0 3 4, each counted from `first`.
  for (uint32_t i = 2; i < count; ++i) {
    *corner++ = first;
    *corner++ = first + i - 1;
    *corner++ = first + i;
  }
  _commands.back().IndexCount = static_cast<uint32_t>(_indices.size()) - _commands.back().FirstIndex;
}

// Makes the last command one that can draw with the brush, and gives the slot of its texture.
uint8_t DrawList::JoinCommand(const Brush& brush) {
  const Texture* texture = brush.Picture.Source;
  if (_keeping) {
    Keeping& keeping = *_keeping;
    // Kept shapes get one slot for all their vertices when copied back, so a second picture or
    // effect rules out keeping them. The first join only records what later ones are compared
    // with.
    if (keeping.Joined && (keeping.Picture != texture || keeping.Effect != brush.Effect))
      keeping.Mixed = true;
    keeping.Picture = texture;
    keeping.Effect = brush.Effect;
    keeping.Joined = true;
  }
  const bool usesStencil = _stencil != StencilState{};
  const bool clearsStencil = usesStencil && _stencilIsStale;
  // A due clear forces a new command even where the state matches, as the last command may belong
  // to the pass before.
  if (!_commands.empty() && !clearsStencil) {
    DrawCommand& last = _commands.back();
    // A brush without an effect has a blank one, so only effects need comparing whole.
    const bool sameEffect = last.Effect.Type == brush.Effect.Type &&
                            (brush.Effect.Type == DrawEffect::Kind::None || last.Effect == brush.Effect);
    if (sameEffect && last.Clip == _clips.back() && last.Stencil == _stencil) {
      // Plain colour takes up no slot, and slot 0 may hold another shape's picture.
      if (!texture) return 0;
      for (int slot = 0; slot < last.TextureCount; ++slot) {
        if (last.Textures[slot] == texture) return static_cast<uint8_t>(slot);
      }
      if (last.TextureCount < TextureSlots) {
        last.Textures[last.TextureCount] = texture;
        return static_cast<uint8_t>(last.TextureCount++);
      }
    }
  }

  DrawCommand& command = _commands.emplace_back();
  command.Effect = brush.Effect;
  command.Stencil = _stencil;
  command.Clip = _clips.back();
  command.ClearsStencil = clearsStencil;
  command.FirstIndex = static_cast<uint32_t>(_indices.size());
  // The picture goes first, which is why a new command answers with slot 0; an effect's mask takes
  // the next free slot.
  for (const Texture* used : {texture, brush.Effect.Mask.Source}) {
    if (used) command.Textures[command.TextureCount++] = used;
  }
  if (usesStencil) _stencilIsStale = false;
  return 0;
}

bool DrawList::AddKept(const KeptShapes& kept) {
  // The kept vertices are finished screen pixels with the alpha already in their tint, so these
  // must match exactly. The stencil is not compared, because JoinCommand applies the present one.
  if (!kept._valid || _material || kept._localToScreen != _localToScreen || kept._clip != _clips.back() ||
      kept._alpha != Alpha)
    return false;
  // Shapes that were all dropped count as added. Going on would open a command with no triangles.
  if (kept._vertices.empty()) return true;
  Brush brush;
  brush.Picture.Source = kept._picture;
  brush.Effect = kept._effect;
  const uint8_t slot = JoinCommand(brush);
  const auto first = static_cast<uint32_t>(_vertices.size());
  _vertices.insert(_vertices.end(), kept._vertices.begin(), kept._vertices.end());
  // The slot depends on what else shares the command in this frame, so the one kept is
  // overwritten.
  for (Vertex& vertex : std::span(_vertices).subspan(first)) vertex.Slot = slot;
  const size_t firstIndex = _indices.size();
  _indices.resize(firstIndex + kept._indices.size());
  std::ranges::transform(kept._indices, _indices.begin() + static_cast<ptrdiff_t>(firstIndex),
                         [first](uint32_t index) { return first + index; });
  _commands.back().IndexCount = static_cast<uint32_t>(_indices.size()) - _commands.back().FirstIndex;
  return true;
}

void DrawList::BeginKeeping() { _keeping = Keeping{_vertices.size(), _indices.size()}; }

bool DrawList::EndKeeping(KeptShapes& kept) {
  // Needs a BeginKeeping before it with no Begin in between, and ends the keeping even when it
  // fails. The shapes stay in the list either way.
  const Keeping keeping = *std::exchange(_keeping, std::nullopt);
  kept._valid = !keeping.Mixed && !_material;
  if (!kept._valid) return false;
  kept._localToScreen = _localToScreen;
  kept._clip = _clips.back();
  kept._alpha = Alpha;
  kept._picture = keeping.Picture;
  kept._effect = keeping.Effect;
  kept._vertices.assign(_vertices.begin() + static_cast<ptrdiff_t>(keeping.FirstVertex), _vertices.end());
  const auto first = static_cast<uint32_t>(keeping.FirstVertex);
  kept._indices.resize(_indices.size() - keeping.FirstIndex);
  std::ranges::transform(std::span(_indices).subspan(keeping.FirstIndex), kept._indices.begin(),
                         [first](uint32_t index) { return index - first; });
  return true;
}

void DrawList::PushClip(const Rect& rect) {
  const Rect bounds = _localToScreen.Bounds(rect);
  const PixelRect outer = _clips.back();
  const int left = RoundWithin(bounds.Min.X, outer.X, outer.X + outer.Width);
  const int bottom = RoundWithin(bounds.Min.Y, outer.Y, outer.Y + outer.Height);
  // Bounded below by `left`, so the width is never negative. A rectangle from 120 to 150 in a clip
  // from 0 to 100 gives 100 for both sides, an empty clip that drops all shapes until it is
  // popped.
  const int right = RoundWithin(bounds.Max.X, left, outer.X + outer.Width);
  const int top = RoundWithin(bounds.Max.Y, bottom, outer.Y + outer.Height);
  _clips.push_back({left, bottom, right - left, top - bottom});
}

void DrawList::PopClip() {
  if (_clips.size() > 1) _clips.pop_back();
}

void DrawList::DrawStencil(Drawable& shape, StencilState state) {
  // A mask keeps its shape while what it holds fades.
  const float alpha = std::exchange(Alpha, 1);
  // While this state writes, SetMaskInteraction does nothing, so the shape cannot replace it as it
  // draws. Afterwards the stencil is blank, and the callers set the test for the present depth
  // again.
  _stencil = state;
  Draw(shape);
  _stencil = {};
  Alpha = alpha;
}

void DrawList::PushMask(Drawable& shape) {
  // Tests for the depth outside, so a nested mask counts only within the masks around it. The
  // first is drawn with reference 0 and its contents with 1; one nested in it is drawn with 1 and
  // its contents with 2.
  DrawStencil(shape, {_maskDepth, MaskDepthBits, StencilState::Write::Increment});
  ++_maskDepth;
  SetMaskInteraction(MaskInteraction::None);
}

void DrawList::PopMask(Drawable& shape) {
  // Drawn before the depth is lowered, since the area to undo is marked with the present depth.
  // Masks therefore have to be popped in reverse order.
  DrawStencil(shape, {_maskDepth, MaskDepthBits, StencilState::Write::Decrement});
  --_maskDepth;
  SetMaskInteraction(MaskInteraction::None);
}

void DrawList::AddSpriteMask(const Sprite& sprite, const Rect& rect) {
  // No bits are tested, so nested masks do not limit where a sprite mask is marked.
  _stencil = {SpriteMaskBit, 0, StencilState::Write::Replace};
  AddSprite(sprite, rect, {});
  _stencil = {};
  SetMaskInteraction(MaskInteraction::None);
}

void DrawList::SetMaskInteraction(MaskInteraction interaction) {
  if (_stencil.Change != StencilState::Write::None) return;
  // Outside all masks and with no interaction this equals the blank state, so such shapes neither
  // use the stencil nor cause its clear.
  _stencil = {_maskDepth, _maskDepth > 0 ? MaskDepthBits : uint8_t{0}};
  // Inside and Outside both test the sprite bit, but only Inside wants it set. At depth 2, Inside
  // has reference 0x82 and Outside 0x02, both with tested bits 0xBF.
  if (interaction != MaskInteraction::None) _stencil.TestedBits |= SpriteMaskBit;
  if (interaction == MaskInteraction::Inside) _stencil.Reference |= SpriteMaskBit;
}

}  // namespace engine
