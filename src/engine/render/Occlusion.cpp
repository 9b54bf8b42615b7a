#include "engine/render/Occlusion.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

constexpr uint8_t Opaque = 255;

using OpaqueTest = std::function<bool(const Texture&)>;

// Wholly replaces what lies beneath, with the tint alone or with an opaque picture.
bool PaintsOpaque(const Vertex& vertex, const DrawCommand& command, const OpaqueTest& opaque) {
  if (vertex.Tint[3] != Opaque || vertex.Additive != 0) return false;
  if (vertex.Shading == VertexShading::Solid) return true;
  return vertex.Shading == VertexShading::Plain && vertex.Slot < command.TextureCount &&
         opaque(*command.Textures[vertex.Slot]);
}

// A hue shift turns colours and a scroll moves the picture; neither changes how opaque it is.
bool KeepsAlpha(DrawEffect::Kind effect) {
  return effect == DrawEffect::Kind::None || effect == DrawEffect::Kind::HueShift ||
         effect == DrawEffect::Kind::Scroll;
}

bool CoversScreen(const PixelRect& clip, Vec2 screen) {
  return clip.X <= 0 && clip.Y <= 0 && static_cast<float>(clip.X + clip.Width) >= screen.X &&
         static_cast<float>(clip.Y + clip.Height) >= screen.Y;
}

// Whether the two triangles from `at` are a fan of four corners that fill a rectangle over the screen.
bool IsCoveringQuad(const DrawList& list, const DrawCommand& command, uint32_t at, const OpaqueTest& opaque) {
  const std::vector<uint32_t>& indices = list.Indices();
  if (indices[at] != indices[at + 3] || indices[at + 2] != indices[at + 4]) return false;
  const std::array<uint32_t, 4> fan{indices[at], indices[at + 1], indices[at + 2], indices[at + 5]};
  std::array<Vec2, 4> corners;
  for (size_t i = 0; i < fan.size(); ++i) {
    const Vertex& vertex = list.Vertices()[fan[i]];
    corners[i] = {vertex.X, vertex.Y};
  }
  // A rectangle's corners, in order around it: opposite corners differ in both x and y, neighbours in one.
  for (size_t i = 0; i < corners.size(); ++i) {
    const Vec2 next = corners[(i + 1) % 4];
    if ((corners[i].X == next.X) == (corners[i].Y == next.Y)) return false;
  }
  if (corners[0].X == corners[2].X || corners[0].Y == corners[2].Y) return false;
  const auto [left, right] = std::minmax({corners[0].X, corners[2].X});
  const auto [bottom, top] = std::minmax({corners[0].Y, corners[2].Y});
  const Vec2 screen = list.ScreenSize();
  // Most quads are smaller than the screen, which is quicker to tell than whether they are opaque.
  if (left > 0 || bottom > 0 || right < screen.X || top < screen.Y) return false;
  return std::ranges::all_of(
      fan, [&](uint32_t corner) { return PaintsOpaque(list.Vertices()[corner], command, opaque); });
}

}  // namespace

bool KeepsStencil(const DrawCommand& command) {
  return command.Stencil.Change == StencilState::Write::None && !command.ClearsStencil;
}

DrawStart FirstShown(const DrawList& list, const OpaqueTest& opaque) {
  const std::vector<DrawCommand>& commands = list.Commands();
  for (size_t command = commands.size(); command-- > 0;) {
    const DrawCommand& candidate = commands[command];
    if (!KeepsAlpha(candidate.Effect.Type) || candidate.Stencil != StencilState{} ||
        !CoversScreen(candidate.Clip, list.ScreenSize()))
      continue;
    for (uint32_t at = candidate.FirstIndex + candidate.IndexCount; at >= candidate.FirstIndex + 6;) {
      at -= 3;
      if (IsCoveringQuad(list, candidate, at - 3, opaque)) return {command, at - 3};
    }
  }
  return {0, commands.empty() ? 0 : commands[0].FirstIndex};
}

}  // namespace engine
