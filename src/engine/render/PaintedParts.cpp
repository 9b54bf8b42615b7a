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

PixelRect ToWindow(const Rect& rect, Vec2 screenSize, const PixelRect& viewport) {
  const float across = static_cast<float>(viewport.Width) / screenSize.X,
              up = static_cast<float>(viewport.Height) / screenSize.Y;
  const int left = static_cast<int>(std::floor(rect.Min.X * across)) - 1,
            bottom = static_cast<int>(std::floor(rect.Min.Y * up)) - 1;
  const int right = static_cast<int>(std::ceil(rect.Max.X * across)) + 1,
            top = static_cast<int>(std::ceil(rect.Max.Y * up)) + 1;
  return Overlap({viewport.X + left, viewport.Y + bottom, right - left, top - bottom}, viewport);
}

namespace {

Rect TriangleBounds(const Vertex& a, const Vertex& b, const Vertex& c) {
  return Rect{{a.X, a.Y}, {a.X, a.Y}}.Including({b.X, b.Y}).Including({c.X, c.Y});
}

uint8_t ToByte(float unit) { return static_cast<uint8_t>(std::lround(std::clamp(unit, 0.0f, 1.0f) * 255)); }

int64_t Pixels(const PixelRect& rect) { return int64_t{rect.Width} * rect.Height; }

bool IsEmpty(const PixelRect& rect) { return rect.Width <= 0 || rect.Height <= 0; }

bool Contains(const PixelRect& outer, const PixelRect& inner) {
  return outer.X <= inner.X && outer.Y <= inner.Y && inner.X + inner.Width <= outer.X + outer.Width &&
         inner.Y + inner.Height <= outer.Y + outer.Height;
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

}  // namespace

void PaintedParts::Find(const DrawList& list, const PixelRect& viewport, std::span<const PixelRect> areas) {
  _screenSize = list.ScreenSize();
  _viewport = viewport;
  // Each pixel in one part only, so that a call drawn in each part that it reaches draws it once.
  _areas.clear();
  std::vector<PixelRect> pieces, outside;
  for (const PixelRect& area : areas) {
    if (IsEmpty(area)) continue;
    pieces.assign(1, area);
    for (const PixelRect& earlier : std::span(_areas)) {
      outside.clear();
      for (const PixelRect& piece : pieces) AddOutside(piece, earlier, outside);
      pieces.swap(outside);
    }
    _areas.insert(_areas.end(), pieces.begin(), pieces.end());
  }
  _box = {};
  for (const PixelRect& area : areas) _box = Spanning(_box, area);
  const std::vector<Vertex>& vertices = list.Vertices();
  const std::span indices(list.Indices());
  _commands.clear();
  for (const DrawCommand& command : list.Commands()) {
    _commands.push_back(ToWindow(CommandBounds(vertices, indices, command), _screenSize, viewport));
  }
  _triangles.clear();
  for (size_t corner = 0; corner + 2 < indices.size(); corner += 3) {
    const Rect triangle = TriangleBounds(vertices[indices[corner]], vertices[indices[corner + 1]],
                                         vertices[indices[corner + 2]]);
    _triangles.push_back(ToWindow(triangle, _screenSize, viewport));
  }
}

DrawCommand PaintedParts::AddQuads(Color color, std::vector<Vertex>& vertices,
                                   std::vector<uint32_t>& indices) const {
  const std::array<uint8_t, 4> tint = {ToByte(color.R), ToByte(color.G), ToByte(color.B), 255};
  const float across = _screenSize.X / static_cast<float>(_viewport.Width),
              up = _screenSize.Y / static_cast<float>(_viewport.Height);
  DrawCommand quads;
  quads.Clip = {0, 0, static_cast<int>(_screenSize.X), static_cast<int>(_screenSize.Y)};
  quads.FirstIndex = static_cast<uint32_t>(indices.size());
  for (const PixelRect& area : _areas) {
    const float left = static_cast<float>(area.X - _viewport.X) * across,
                bottom = static_cast<float>(area.Y - _viewport.Y) * up;
    const float right = static_cast<float>(area.X + area.Width - _viewport.X) * across,
                top = static_cast<float>(area.Y + area.Height - _viewport.Y) * up;
    const auto first = static_cast<uint32_t>(vertices.size());
    for (const auto& [x, y] : {std::pair{left, bottom}, {right, bottom}, {right, top}, {left, top}}) {
      vertices.push_back({x, y, 0, 0, tint, 0, VertexShading::Solid, 0, 0});
    }
    for (const uint32_t corner : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(first + corner);
  }
  quads.IndexCount = static_cast<uint32_t>(indices.size()) - quads.FirstIndex;
  return quads;
}

bool PaintedParts::Reaches(const PixelRect& rect) const {
  return std::ranges::any_of(_areas, [&](const PixelRect& area) { return !IsEmpty(Overlap(rect, area)); });
}

// Boxes that overlap none of the others stay so: a join that would reach another is not made.
void PaintedParts::Gather(std::vector<PixelRect>& boxes) {
  const auto reachesAnother = [&](const PixelRect& box, size_t i, size_t j) {
    for (size_t k = 0; k < boxes.size(); ++k) {
      if (k != i && k != j && !IsEmpty(Overlap(box, boxes[k]))) return true;
    }
    return false;
  };
  for (bool joined = true; joined;) {
    joined = false;
    for (size_t i = 0; i < boxes.size(); ++i) {
      for (size_t j = i + 1; j < boxes.size(); ++j) {
        const PixelRect both = Spanning(boxes[i], boxes[j]);
        if (Pixels(both) - Pixels(boxes[i]) - Pixels(boxes[j]) > MostPixelsAdded ||
            reachesAnother(both, i, j))
          continue;
        boxes[i] = both;
        boxes.erase(boxes.begin() + static_cast<ptrdiff_t>(j));
        joined = true;
        j = i;
      }
    }
  }
}

std::optional<DrawCommand> PaintedParts::Reaching(const DrawCommand& command, size_t index) const {
  if (command.ClearsStencil || command.Stencil.Change != StencilState::Write::None) return command;
  if (!Reaches(_commands[index])) return std::nullopt;
  uint32_t first = command.FirstIndex, end = command.FirstIndex + command.IndexCount;
  while (first < end && !Reaches(_triangles[first / 3])) first += 3;
  while (end > first && !Reaches(_triangles[(end - 3) / 3])) end -= 3;
  if (first == end) return std::nullopt;
  DrawCommand part = command;
  part.FirstIndex = first;
  part.IndexCount = end - first;
  return part;
}

std::span<const PaintedParts::Piece> PaintedParts::Reach(const DrawCommand& call,
                                                         std::span<const Vertex> vertices,
                                                         std::span<const uint32_t> indices) {
  // Within each part, the box of what the call's triangles reach there, and how many pixels that is.
  _reach.assign(_areas.size(), PixelRect{});
  std::vector<PixelRect>& triangles = _callTriangles;
  triangles.clear();
  int64_t inParts = 0;
  const std::span own = indices.subspan(call.FirstIndex, call.IndexCount);
  for (size_t corner = 0; corner + 2 < own.size(); corner += 3) {
    const PixelRect triangle =
        ToWindow(TriangleBounds(vertices[own[corner]], vertices[own[corner + 1]], vertices[own[corner + 2]]),
                 _screenSize, _viewport);
    triangles.push_back(triangle);
    for (size_t part = 0; part < _areas.size(); ++part) {
      const PixelRect overlap = Overlap(triangle, _areas[part]);
      if (IsEmpty(overlap)) continue;
      _reach[part] = Spanning(_reach[part], overlap);
      inParts += Pixels(overlap);
    }
  }
  std::erase_if(_reach, [](const PixelRect& box) { return IsEmpty(box); });
  // One call over the box around them all, when it paints few pixels outside the parts for the stencil to
  // turn away: so the pieces of a picture put back in each part take one call.
  PixelRect around;
  for (const PixelRect& box : _reach) around = Spanning(around, box);
  int64_t inAround = 0;
  for (const PixelRect& triangle : triangles) inAround += Pixels(Overlap(triangle, around));
  if (_reach.size() > 1 && inAround - inParts <= MostPixelsAdded) {
    _reach.assign(1, around);
  } else {
    Gather(_reach);
  }
  // Of each box, only the run of triangles from the first that reaches it to the last.
  _pieces.clear();
  for (const PixelRect& box : _reach) {
    const auto reaches = [&](size_t triangle) { return !IsEmpty(Overlap(triangles[triangle], box)); };
    size_t first = 0, end = triangles.size();
    while (first < end && !reaches(first)) ++first;
    while (end > first && !reaches(end - 1)) --end;
    if (first == end) continue;
    const bool masked =
        std::ranges::none_of(_areas, [&](const PixelRect& area) { return Contains(area, box); });
    _pieces.push_back({box, call.FirstIndex + static_cast<uint32_t>(first * 3),
                       static_cast<uint32_t>((end - first) * 3), masked});
  }
  return _pieces;
}

}  // namespace engine
