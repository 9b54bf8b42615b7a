#include "engine/render/PaintedParts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "engine/render/Damage.h"

namespace engine {

PixelRect Overlap(const PixelRect& a, const PixelRect& b) {
  const int left = std::max(a.X, b.X), bottom = std::max(a.Y, b.Y);
  const int right = std::min(a.X + a.Width, b.X + b.Width), top = std::min(a.Y + a.Height, b.Y + b.Height);
  return {left, bottom, std::max(right - left, 0), std::max(top - bottom, 0)};
}

PixelRect Spanning(const PixelRect& a, const PixelRect& b) {
  if (a.Width <= 0 || a.Height <= 0) return b;
  if (b.Width <= 0 || b.Height <= 0) return a;
  const int left = std::min(a.X, b.X), bottom = std::min(a.Y, b.Y);
  const int right = std::max(a.X + a.Width, b.X + b.Width), top = std::max(a.Y + a.Height, b.Y + b.Height);
  return {left, bottom, right - left, top - bottom};
}

namespace {

// As `static_cast<int>(std::floor(x))` and `std::ceil`, wherever those are whole numbers that an int holds,
// but without a call into the C library, which a build for the oldest processors of a family makes of them.
int Floor(float x) {
  const int whole = static_cast<int>(x);
  return static_cast<float>(whole) > x ? whole - 1 : whole;
}

int Ceil(float x) {
  const int whole = static_cast<int>(x);
  return static_cast<float>(whole) < x ? whole + 1 : whole;
}

}  // namespace

PixelRect ToWindow(const Rect& rect, Vec2 screenSize, const PixelRect& viewport) {
  const float across = static_cast<float>(viewport.Width) / screenSize.X,
              up = static_cast<float>(viewport.Height) / screenSize.Y;
  const int left = Floor(rect.Min.X * across) - 1, bottom = Floor(rect.Min.Y * up) - 1;
  const int right = Ceil(rect.Max.X * across) + 1, top = Ceil(rect.Max.Y * up) + 1;
  return Overlap({viewport.X + left, viewport.Y + bottom, right - left, top - bottom}, viewport);
}

namespace {

Vec2 Place(const Vertex& vertex) { return {vertex.X, vertex.Y}; }

Rect BoxAt(const Vertex& vertex) { return {Place(vertex), Place(vertex)}; }

Rect TriangleBounds(const Vertex& a, const Vertex& b, const Vertex& c) {
  return BoxAt(a).Including(Place(b)).Including(Place(c));
}

uint8_t ToByte(float unit) { return static_cast<uint8_t>(std::lround(std::clamp(unit, 0.0f, 1.0f) * 255)); }

bool IsEmpty(const PixelRect& rect) { return rect.Width <= 0 || rect.Height <= 0; }

bool Holds(const PixelRect& outer, const PixelRect& inner) {
  return inner.X >= outer.X && inner.Y >= outer.Y && inner.X + inner.Width <= outer.X + outer.Width &&
         inner.Y + inner.Height <= outer.Y + outer.Height;
}

int64_t Pixels(const PixelRect& rect) { return int64_t{rect.Width} * rect.Height; }

// Adds where an edge crosses a line across the screen, its attributes interpolated as the rasteriser would,
// worked out the same way whichever way round the edge runs, so that the pieces on either side of the line
// meet. It is made in its place in `cut`, which the next cut reads whole.
template <bool AlongY>
void AddCrossing(std::vector<Vertex>& cut, const Vertex& a, const Vertex& b, float at) {
  const bool turned = std::pair{b.X, b.Y} < std::pair{a.X, a.Y};
  const Vertex& from = turned ? b : a;
  const Vertex& to = turned ? a : b;
  const float start = AlongY ? from.Y : from.X, end = AlongY ? to.Y : to.X;
  const float share = (at - start) / (end - start);
  Vertex& crossing = cut.emplace_back(from);
  crossing.X = AlongY ? std::lerp(from.X, to.X, share) : at;
  crossing.Y = AlongY ? at : std::lerp(from.Y, to.Y, share);
  crossing.U = std::lerp(from.U, to.U, share);
  crossing.V = std::lerp(from.V, to.V, share);
  for (size_t channel = 0; channel < crossing.Tint.size(); ++channel) {
    // Between two of the same, the same.
    if (from.Tint[channel] == to.Tint[channel]) continue;
    crossing.Tint[channel] = static_cast<uint8_t>(std::lround(
        std::lerp(static_cast<float>(from.Tint[channel]), static_cast<float>(to.Tint[channel]), share)));
  }
}

// What of a polygon lies on one side of a line across the screen, above or right of it when `KeepAbove`, put
// in `cut`; false, leaving `cut` as it was, when all of the polygon does.
template <bool AlongY, bool KeepAbove>
bool CutAt(const std::vector<Vertex>& polygon, std::vector<Vertex>& cut, float at) {
  const auto inside = [at](const Vertex& vertex) {
    const float along = AlongY ? vertex.Y : vertex.X;
    return KeepAbove ? along >= at : along <= at;
  };
  if (std::ranges::all_of(polygon, inside)) return false;
  cut.clear();
  bool wasInside = inside(polygon.front());
  for (size_t corner = 0; corner < polygon.size(); ++corner) {
    const Vertex& a = polygon[corner];
    const Vertex& b = polygon[corner + 1 < polygon.size() ? corner + 1 : 0];
    const bool isInside = inside(b);
    if (wasInside) cut.push_back(a);
    if (wasInside != isInside) AddCrossing<AlongY>(cut, a, b, at);
    wasInside = isInside;
  }
  return true;
}

// What of `rect` lies outside `cut`, as up to four rectangles.
void AddOutside(const PixelRect& rect, const PixelRect& cut, std::vector<PixelRect>& out) {
  const PixelRect overlap = Overlap(rect, cut);
  if (IsEmpty(overlap)) {
    out.push_back(rect);
    return;
  }
  const int right = rect.X + rect.Width, top = rect.Y + rect.Height;
  const int overlapRight = overlap.X + overlap.Width, overlapTop = overlap.Y + overlap.Height;
  const PixelRect pieces[] = {{rect.X, rect.Y, rect.Width, overlap.Y - rect.Y},
                              {rect.X, overlapTop, rect.Width, top - overlapTop},
                              {rect.X, overlap.Y, overlap.X - rect.X, overlap.Height},
                              {overlapRight, overlap.Y, right - overlapRight, overlap.Height}};
  for (const PixelRect& piece : pieces) {
    if (!IsEmpty(piece)) out.push_back(piece);
  }
}

// Whether two triangles, as a fan makes them, are a parallelogram on the screen and in the texture, of one
// tint: then the picture is the same however the quad is cut into triangles.
bool IsQuad(const std::vector<Vertex>& vertices, std::span<const uint32_t> corners) {
  if (corners.size() < 6 || corners[3] != corners[0] || corners[4] != corners[2]) return false;
  const Vertex &a = vertices[corners[0]], &b = vertices[corners[1]], &c = vertices[corners[2]],
               &d = vertices[corners[5]];
  constexpr float Near = 1e-3f;
  const auto opposite = [&](float a0, float b0, float c0, float d0) {
    return std::abs(a0 + c0 - b0 - d0) <= Near * std::max({1.0f, std::abs(a0), std::abs(c0)});
  };
  return opposite(a.X, b.X, c.X, d.X) && opposite(a.Y, b.Y, c.Y, d.Y) && opposite(a.U, b.U, c.U, d.U) &&
         opposite(a.V, b.V, c.V, d.V) && a.Tint == b.Tint && a.Tint == c.Tint && a.Tint == d.Tint;
}

// Joins rectangles that share a whole side, so that fewer edges cut the triangles drawn across them: a
// software driver shades the blocks of pixels along each edge once for each side.
void JoinAlongSides(std::vector<PixelRect>& rects) {
  for (bool joined = true; joined;) {
    joined = false;
    for (size_t i = 0; i < rects.size(); ++i) {
      for (size_t j = i + 1; j < rects.size(); ++j) {
        const PixelRect a = rects[i], b = rects[j];
        const bool across =
            a.Y == b.Y && a.Height == b.Height && (a.X + a.Width == b.X || b.X + b.Width == a.X);
        const bool up = a.X == b.X && a.Width == b.Width && (a.Y + a.Height == b.Y || b.Y + b.Height == a.Y);
        if (!across && !up) continue;
        rects[i] = Spanning(a, b);
        rects.erase(rects.begin() + static_cast<ptrdiff_t>(j));
        joined = true;
        j = i;
      }
    }
  }
}

}  // namespace

void PaintedParts::Find(const DrawList& list, const PixelRect& viewport, std::span<const PixelRect> areas) {
  _screenSize = list.ScreenSize();
  _viewport = viewport;
  _across = static_cast<float>(viewport.Width) / _screenSize.X;
  _up = static_cast<float>(viewport.Height) / _screenSize.Y;
  // Each pixel in one part only, so that a call drawn in each part that it reaches draws it once.
  _areas.clear();
  for (const PixelRect& area : areas) {
    if (IsEmpty(area)) continue;
    _pieces.assign(1, area);
    for (const PixelRect& earlier : std::span(_areas)) {
      // The pieces lie within the area.
      if (IsEmpty(Overlap(area, earlier))) continue;
      _outside.clear();
      for (const PixelRect& piece : _pieces) AddOutside(piece, earlier, _outside);
      _pieces.swap(_outside);
    }
    _areas.insert(_areas.end(), _pieces.begin(), _pieces.end());
  }
  JoinAlongSides(_areas);
  _grid.Fill(viewport, _areas);
  _lastHolding = 0;
  _box = {};
  for (const PixelRect& area : areas) _box = Spanning(_box, area);
  const float across = _screenSize.X / static_cast<float>(viewport.Width),
              up = _screenSize.Y / static_cast<float>(viewport.Height);
  _onScreen.clear();
  for (const PixelRect& area : _areas) {
    _onScreen.push_back(
        {{static_cast<float>(area.X - viewport.X) * across, static_cast<float>(area.Y - viewport.Y) * up},
         {static_cast<float>(area.X + area.Width - viewport.X) * across,
          static_cast<float>(area.Y + area.Height - viewport.Y) * up}});
  }
  _listVertices = list.Vertices();
  _listIndices = list.Indices();
  _listCommands = list.Commands();
}

DrawCommand PaintedParts::AddQuads(Color color, std::vector<Vertex>& vertices,
                                   std::vector<uint32_t>& indices) const {
  const std::array<uint8_t, 4> tint = {ToByte(color.R), ToByte(color.G), ToByte(color.B), 255};
  DrawCommand quads;
  quads.Clip = {0, 0, static_cast<int>(_screenSize.X), static_cast<int>(_screenSize.Y)};
  quads.FirstIndex = static_cast<uint32_t>(indices.size());
  for (const Rect& area : _onScreen) {
    const float left = area.Min.X, bottom = area.Min.Y, right = area.Max.X, top = area.Max.Y;
    const auto first = static_cast<uint32_t>(vertices.size());
    for (const auto& [x, y] : {std::pair{left, bottom}, {right, bottom}, {right, top}, {left, top}}) {
      vertices.push_back({x, y, 0, 0, tint, 0, VertexShading::Solid, 0, 0});
    }
    for (const uint32_t corner : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(first + corner);
  }
  quads.IndexCount = static_cast<uint32_t>(indices.size()) - quads.FirstIndex;
  return quads;
}

std::span<const uint32_t> PaintedParts::Near(const Rect& bounds) {
  // A pixel to spare on each side, for the rounding of the parts' corners into the list's pixels.
  const auto x = [&](float at) { return static_cast<float>(_viewport.X) + at * _across; };
  const auto y = [&](float at) { return static_cast<float>(_viewport.Y) + at * _up; };
  return _grid.Near(x(bounds.Min.X) - 1, y(bounds.Min.Y) - 1, x(bounds.Max.X) + 1, y(bounds.Max.Y) + 1);
}

// Only the pixels whose centres lie within a shape's bounds can be drawn by it, so it is drawn as it is when
// all of them lie in the parts, though it may lie across several.
PixelRect PaintedParts::Drawn(const Rect& bounds) const {
  // A little more on each side, for the rounding of the corners on their way to the window.
  constexpr float Margin = 1e-3f;
  const int left = Ceil(bounds.Min.X * _across - 0.5f - Margin),
            right = Floor(bounds.Max.X * _across - 0.5f + Margin),
            bottom = Ceil(bounds.Min.Y * _up - 0.5f - Margin),
            top = Floor(bounds.Max.Y * _up - 0.5f + Margin);
  return {_viewport.X + left, _viewport.Y + bottom, right - left + 1, top - bottom + 1};
}

bool PaintedParts::InParts(const PixelRect& pixels, std::span<const uint32_t> near) {
  const int64_t all = Pixels(pixels);
  int64_t inside = 0;
  for (const uint32_t area : near) {
    const int64_t overlap = Pixels(Overlap(pixels, _areas[area]));
    if (overlap == all) _lastHolding = area;
    inside += overlap;
    if (inside == all) return true;
  }
  return false;
}

bool PaintedParts::Reaches(const PixelRect& rect) {
  if (IsEmpty(rect)) return false;
  const std::span near =
      _grid.Near(static_cast<float>(rect.X), static_cast<float>(rect.Y),
                 static_cast<float>(rect.X + rect.Width - 1), static_cast<float>(rect.Y + rect.Height - 1));
  return std::ranges::any_of(near, [&](uint32_t area) { return !IsEmpty(Overlap(rect, _areas[area])); });
}

std::optional<DrawCommand> PaintedParts::Reaching(const DrawCommand& command, size_t index) {
  if (command.ClearsStencil) return command;
  const PixelRect bounds =
      ToWindow(CommandBounds(_listVertices, _listIndices, _listCommands[index]), _screenSize, _viewport);
  if (!Reaches(bounds)) return std::nullopt;
  const auto reaches = [&](uint32_t corner) {
    const Rect triangle =
        TriangleBounds(_listVertices[_listIndices[corner]], _listVertices[_listIndices[corner + 1]],
                       _listVertices[_listIndices[corner + 2]]);
    return Reaches(ToWindow(triangle, _screenSize, _viewport));
  };
  uint32_t first = command.FirstIndex, end = command.FirstIndex + command.IndexCount;
  while (first < end && !reaches(first)) first += 3;
  while (end > first && !reaches(end - 3)) end -= 3;
  if (first == end) return std::nullopt;
  DrawCommand part = command;
  part.FirstIndex = first;
  part.IndexCount = end - first;
  return part;
}

DrawCommand PaintedParts::Clip(const DrawCommand& call, std::vector<Vertex>& vertices,
                               std::vector<uint32_t>& indices) {
  DrawCommand clipped = call;
  clipped.FirstIndex = static_cast<uint32_t>(indices.size());
  // Whether every triangle so far lies within the parts, so that the call's own run will do as far; it is
  // copied only once a shape must be cut.
  bool kept = true;
  const uint32_t end = call.FirstIndex + call.IndexCount;
  for (uint32_t corner = call.FirstIndex, next = 0; corner + 2 < end; corner = next) {
    // A quad is cut as one polygon, so that each part that it crosses gets as few new edges as can be.
    next = IsQuad(vertices, std::span(indices).subspan(corner, std::min(end - corner, 6u))) ? corner + 6
                                                                                            : corner + 3;
    Rect bounds = BoxAt(vertices[indices[corner]]);
    for (uint32_t at = corner + 1; at < next; ++at) bounds = bounds.Including(Place(vertices[indices[at]]));
    const PixelRect pixels = Drawn(bounds);
    std::span<const uint32_t> near;
    // Shapes one after another mostly lie in the same part.
    const bool inParts = IsEmpty(pixels) ||
                         (_lastHolding < _areas.size() && Holds(_areas[_lastHolding], pixels)) ||
                         InParts(pixels, near = Near(bounds));
    if (inParts) {
      if (kept) continue;
      for (uint32_t at = corner; at < next; ++at) {
        const uint32_t index = indices[at];
        indices.push_back(index);
      }
      continue;
    }
    if (kept) {
      kept = false;
      indices.resize(clipped.FirstIndex + (corner - call.FirstIndex));
      std::copy_n(indices.begin() + call.FirstIndex, corner - call.FirstIndex,
                  indices.begin() + clipped.FirstIndex);
    }
    _shape.clear();
    for (const uint32_t area : near) {
      const Rect& part = _onScreen[area];
      if (!bounds.Overlaps(part)) continue;
      if (_shape.empty()) {
        for (uint32_t at = corner; at < next; at += 3) {
          for (uint32_t i = at == corner ? 0 : 2; i < 3; ++i) _shape.push_back(vertices[indices[at + i]]);
        }
      }
      _polygon = _shape;
      // A corner that a cut makes lies within the shape's bounds, so a side of the part that the bounds lie
      // within cuts nothing.
      if (bounds.Min.X < part.Min.X && CutAt<false, true>(_polygon, _cut, part.Min.X)) _polygon.swap(_cut);
      if (bounds.Max.X > part.Max.X && CutAt<false, false>(_polygon, _cut, part.Max.X)) _polygon.swap(_cut);
      if (bounds.Min.Y < part.Min.Y && CutAt<true, true>(_polygon, _cut, part.Min.Y)) _polygon.swap(_cut);
      if (bounds.Max.Y > part.Max.Y && CutAt<true, false>(_polygon, _cut, part.Max.Y)) _polygon.swap(_cut);
      if (_polygon.size() < 3) continue;
      const auto first = static_cast<uint32_t>(vertices.size());
      vertices.insert(vertices.end(), _polygon.begin(), _polygon.end());
      for (uint32_t fan = 1; fan + 1 < _polygon.size(); ++fan) {
        for (const uint32_t at : {first, first + fan, first + fan + 1}) indices.push_back(at);
      }
    }
  }
  if (kept) return call;
  clipped.IndexCount = static_cast<uint32_t>(indices.size()) - clipped.FirstIndex;
  return clipped;
}

}  // namespace engine
