#include "engine/render/Occlusion.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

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

// The corners of the two triangles from `at`, in order around them, when they are a fan of four corners that
// fill an upright rectangle.
std::optional<std::array<const Vertex*, 4>> RectangleAt(std::span<const Vertex> vertices,
                                                        std::span<const uint32_t> indices, uint32_t at) {
  if (indices[at] != indices[at + 3] || indices[at + 2] != indices[at + 4]) return {};
  const std::array<const Vertex*, 4> corners{&vertices[indices[at]], &vertices[indices[at + 1]],
                                             &vertices[indices[at + 2]], &vertices[indices[at + 5]]};
  // A rectangle's corners, in order around it: opposite corners differ in both x and y, neighbours in one.
  for (size_t i = 0; i < corners.size(); ++i) {
    const Vertex& next = *corners[(i + 1) % 4];
    if ((corners[i]->X == next.X) == (corners[i]->Y == next.Y)) return {};
  }
  if (corners[0]->X == corners[2]->X || corners[0]->Y == corners[2]->Y) return {};
  return corners;
}

Rect Around(const Vertex& one, const Vertex& opposite) {
  return Rect{{one.X, one.Y}, {one.X, one.Y}}.Including({opposite.X, opposite.Y});
}

bool IsCoveringQuad(const DrawList& list, const DrawCommand& command, uint32_t at, const OpaqueTest& opaque) {
  const auto corners = RectangleAt(list.Vertices(), list.Indices(), at);
  if (!corners) return false;
  const Rect bounds = Around(*(*corners)[0], *(*corners)[2]);
  const Vec2 screen = list.ScreenSize();
  // Most quads are smaller than the screen, which is quicker to tell than whether they are opaque.
  if (bounds.Min.X > 0 || bounds.Min.Y > 0 || bounds.Max.X < screen.X || bounds.Max.Y < screen.Y)
    return false;
  return std::ranges::all_of(*corners,
                             [&](const Vertex* corner) { return PaintsOpaque(*corner, command, opaque); });
}

// A quad smaller than this, in window pixels, hides too little to be worth looking for what lies beneath it.
constexpr int LeastOccluderPixels = 1024;
// How far beyond a quad's texture coordinates its pixels may read, in texels: a pixel at its edge reads the
// texels beside it, and where a pixel spans more than a texel or so, the smaller level of the texture, whose
// texels stand for pairs of them.
constexpr float NearReach = 1;
constexpr float SmallerLevelReach = 4;
constexpr float MostTexelsAPixelNear = 1.25F;
constexpr int BandRows = 32;

bool Holds(const PixelRect& over, const Rect& bounds) {
  return bounds.Min.X >= static_cast<float>(over.X) && bounds.Min.Y >= static_cast<float>(over.Y) &&
         bounds.Max.X <= static_cast<float>(over.X + over.Width) &&
         bounds.Max.Y <= static_cast<float>(over.Y + over.Height);
}

void AddToBands(std::vector<std::vector<uint32_t>>& bands, const PixelRect& over, uint32_t occluder) {
  const int last = std::min((over.Y + over.Height) / BandRows, static_cast<int>(bands.size()) - 1);
  for (int band = std::max(over.Y / BandRows, 0); band <= last; ++band) {
    bands[static_cast<size_t>(band)].push_back(occluder);
  }
}

size_t BandOf(const std::vector<std::vector<uint32_t>>& bands, float y) {
  return static_cast<size_t>(std::clamp(y / BandRows, 0.0F, static_cast<float>(bands.size() - 1)));
}

// Where `value` of one coordinate falls along a side whose two ends have `from` and `to` of it.
float Along(float fromPlace, float toPlace, float from, float to, float value) {
  return fromPlace + (value - from) * (toPlace - fromPlace) / (to - from);
}

// The part of the quad, in the list's pixels, that paints wholly opaque texels however they are filtered.
std::optional<Rect> OpaquePart(const std::array<const Vertex*, 4>& corners, const DrawCommand& call,
                               Vec2 scale, const OpaqueTest& opaque) {
  const Vertex& one = *corners[0];
  const Vertex& opposite = *corners[2];
  for (const Vertex* corner : corners) {
    if (corner->Tint[3] != Opaque || corner->Additive != 0 || corner->Slot != one.Slot ||
        corner->Shading != one.Shading)
      return {};
  }
  const Rect bounds = Around(one, opposite);
  if (one.Shading == VertexShading::Solid) return bounds;
  if (one.Shading != VertexShading::Plain || one.Slot >= call.TextureCount) return {};
  // The picture lies square in the quad: along an upright side it keeps its column, along a level one its
  // row.
  for (size_t i = 0; i < corners.size(); ++i) {
    const Vertex& next = *corners[(i + 1) % 4];
    if (corners[i]->X == next.X ? corners[i]->U != next.U : corners[i]->V != next.V) return {};
  }
  const Texture& texture = *call.Textures[one.Slot];
  if (opaque(texture)) return bounds;
  const Rect read = Rect{{one.U, one.V}, {one.U, one.V}}.Including({opposite.U, opposite.V});
  const bool near = read.Width() <= MostTexelsAPixelNear * bounds.Width() * scale.X &&
                    read.Height() <= MostTexelsAPixelNear * bounds.Height() * scale.Y;
  const Vec2 reach = Vec2{1, 1} * (near ? NearReach : SmallerLevelReach);
  // The largest, and of those as large the first held.
  std::optional<Rect> largest;
  uint32_t largestPlace = 0;
  const std::vector<Rect>& all = texture.OpaqueTexels.All();
  texture.OpaqueTexels.EachReaching(read, [&](uint32_t place) {
    const Rect& texels = all[place];
    const Rect both = read.Intersection({texels.Min + reach, texels.Max - reach});
    if (both.Width() < 0 || both.Height() < 0 || (both.Width() == 0 && read.Width() > 0) ||
        (both.Height() == 0 && read.Height() > 0))
      return;
    Rect part = bounds;
    if (read.Width() > 0) {
      part.Min.X = Along(one.X, opposite.X, one.U, opposite.U, both.Min.X);
      part.Max.X = Along(one.X, opposite.X, one.U, opposite.U, both.Max.X);
    }
    if (read.Height() > 0) {
      part.Min.Y = Along(one.Y, opposite.Y, one.V, opposite.V, both.Min.Y);
      part.Max.Y = Along(one.Y, opposite.Y, one.V, opposite.V, both.Max.Y);
    }
    part = Rect{part.Min, part.Min}.Including(part.Max);
    const float area = part.Width() * part.Height(),
                largestArea = largest ? largest->Width() * largest->Height() : 0;
    if (!largest || area > largestArea || (area == largestArea && place < largestPlace)) {
      largest = part;
      largestPlace = place;
    }
  });
  return largest;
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

void Occluders::Find(std::span<const DrawCommand> calls, std::span<const Vertex> vertices,
                     std::span<const uint32_t> indices, Vec2 screen, const PixelRect& viewport,
                     const OpaqueTest& opaque, const Occluders* earlier, std::span<const size_t> same) {
  _found.clear();
  _scale = {static_cast<float>(viewport.Width) / screen.X, static_cast<float>(viewport.Height) / screen.Y};
  _all.assign(static_cast<size_t>(viewport.Height / BandRows + 1), {});
  const Rect window{{0, 0}, {static_cast<float>(viewport.Width), static_cast<float>(viewport.Height)}};
  for (size_t at = 0; at < calls.size(); ++at) {
    if (earlier && same[at] != NoneSame) {
      const auto from = std::ranges::equal_range(earlier->_found, same[at], {}, &Occluder::Call);
      for (const Occluder& occluder : from) {
        AddToBands(_all, occluder.Pixels, static_cast<uint32_t>(_found.size()));
        _found.push_back({at, occluder.Pixels});
      }
      continue;
    }
    const DrawCommand& call = calls[at];
    if (call.Stencil != StencilState{} ||
        (call.Effect.Type != DrawEffect::Kind::None && call.Effect.Type != DrawEffect::Kind::HueShift))
      continue;
    // The scissor is rounded to whole pixels of the window, so a side that it cuts may lie a pixel within.
    const PixelRect& clip = call.Clip;
    const bool clipped = !CoversScreen(clip, screen);
    const Rect scissor =
        clipped ? Rect{{static_cast<float>(clip.X) * _scale.X + 1, static_cast<float>(clip.Y) * _scale.Y + 1},
                       {static_cast<float>(clip.X + clip.Width) * _scale.X - 1,
                        static_cast<float>(clip.Y + clip.Height) * _scale.Y - 1}}
                : window;
    const uint32_t end = call.FirstIndex + call.IndexCount;
    for (uint32_t first = call.FirstIndex; first + 6 <= end; first += 3) {
      // Most shapes are words or translucent, which the first corner tells.
      const Vertex& corner = vertices[indices[first]];
      if (corner.Tint[3] != Opaque || corner.Additive != 0 ||
          (corner.Shading != VertexShading::Solid && corner.Shading != VertexShading::Plain))
        continue;
      const auto corners = RectangleAt(vertices, indices, first);
      if (!corners) continue;
      const Rect bounds = Around(*(*corners)[0], *(*corners)[2]);
      if (bounds.Width() * bounds.Height() * _scale.X * _scale.Y < LeastOccluderPixels) continue;
      const std::optional<Rect> part = OpaquePart(*corners, call, _scale, opaque);
      if (!part) continue;
      const Rect shown = Rect{part->Min * _scale, part->Max * _scale}.Intersection(scissor);
      // The pixels whose middles lie within: whole ones, within the quad and its scissor.
      const PixelRect pixels{
          static_cast<int>(std::ceil(shown.Min.X)), static_cast<int>(std::ceil(shown.Min.Y)),
          static_cast<int>(std::floor(shown.Max.X)) - static_cast<int>(std::ceil(shown.Min.X)),
          static_cast<int>(std::floor(shown.Max.Y)) - static_cast<int>(std::ceil(shown.Min.Y))};
      if (pixels.Width > 0 && pixels.Height > 0 && pixels.Width * pixels.Height >= LeastOccluderPixels) {
        AddToBands(_all, pixels, static_cast<uint32_t>(_found.size()));
        _found.push_back({at, pixels});
      }
      first += 3;
    }
  }
}

void Occluders::Hide(std::span<DrawCommand> calls, std::span<const Vertex> vertices,
                     std::vector<uint32_t>& indices) {
  _bands.assign(_all.size(), {});
  size_t unseen = _found.size();
  bool any = false;
  for (size_t at = calls.size(); at-- > 0;) {
    DrawCommand& call = calls[at];
    // What marks the stencil draws no colour, and its marks count wherever they are.
    if (any && call.Stencil.Change == StencilState::Write::None) {
      const uint32_t end = call.FirstIndex + call.IndexCount;
      uint32_t kept = call.FirstIndex;
      for (uint32_t first = call.FirstIndex; first + 3 <= end; first += 3) {
        Rect bounds{};
        for (uint32_t corner = first; corner < first + 3; ++corner) {
          const Vertex& vertex = vertices[indices[corner]];
          const Vec2 place{vertex.X * _scale.X, vertex.Y * _scale.Y};
          bounds = corner == first ? Rect{place, place} : bounds.Including(place);
        }
        const auto band = static_cast<size_t>(
            std::clamp(bounds.Min.Y / BandRows, 0.0F, static_cast<float>(_bands.size() - 1)));
        const bool hidden = std::ranges::any_of(_bands[band], [&](uint32_t occluder) {
          const PixelRect& over = _found[occluder].Pixels;
          return bounds.Min.X >= static_cast<float>(over.X) && bounds.Min.Y >= static_cast<float>(over.Y) &&
                 bounds.Max.X <= static_cast<float>(over.X + over.Width) &&
                 bounds.Max.Y <= static_cast<float>(over.Y + over.Height);
        });
        if (hidden) continue;
        if (kept != first) std::copy_n(indices.begin() + first, 3, indices.begin() + kept);
        kept += 3;
      }
      call.IndexCount = kept - call.FirstIndex;
    }
    // What this call covers hides what the calls before it draw.
    for (; unseen > 0 && _found[unseen - 1].Call == at; --unseen) {
      AddToBands(_bands, _found[unseen - 1].Pixels, static_cast<uint32_t>(unseen - 1));
      any = true;
    }
  }
}

bool Occluders::Hides(size_t call, const Rect& bounds) const {
  if (_found.empty()) return false;
  const Rect pixels{bounds.Min * _scale, bounds.Max * _scale};
  // A band holds its occluders in the order of their calls, so those of later calls come last.
  const std::vector<uint32_t>& band = _all[BandOf(_all, pixels.Min.Y)];
  const auto later =
      std::ranges::partition_point(band, [&](uint32_t occluder) { return _found[occluder].Call <= call; });
  return std::any_of(later, band.end(),
                     [&](uint32_t occluder) { return Holds(_found[occluder].Pixels, pixels); });
}

}  // namespace engine
