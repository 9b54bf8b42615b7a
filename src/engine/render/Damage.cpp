#include "engine/render/Damage.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <utility>

namespace engine {
namespace {

bool SameVertex(const Vertex& a, const Vertex& b) { return std::memcmp(&a, &b, sizeof(Vertex)) == 0; }

// Whether two runs of triangles are the same corner for corner: numbered alike but for one difference, and
// the vertices that they number, from the least to the greatest, the same bytes. A run whose vertices lie
// apart, or whose unnumbered vertices differ, is left for the triangles to be compared one by one.
bool SameRun(std::span<const Vertex> vertices, std::span<const uint32_t> indices,
             std::span<const Vertex> keptVertices, std::span<const uint32_t> keptIndices) {
  if (indices.size() != keptIndices.size()) return false;
  if (indices.empty()) return true;
  const uint32_t shift = indices[0] - keptIndices[0];
  uint32_t least = indices[0];
  uint32_t greatest = indices[0];
  bool alike = true;
  for (size_t i = 0; i < indices.size(); ++i) {
    alike &= indices[i] - keptIndices[i] == shift;
    least = std::min(least, indices[i]);
    greatest = std::max(greatest, indices[i]);
  }
  const size_t count = size_t{greatest} - least + 1;
  const uint32_t keptLeast = least - shift;
  return alike && size_t{keptLeast} + count <= keptVertices.size() &&
         std::memcmp(&vertices[least], &keptVertices[keptLeast], count * sizeof(Vertex)) == 0;
}

Rect ClipRect(const PixelRect& clip) {
  return {{static_cast<float>(clip.X), static_cast<float>(clip.Y)},
          {static_cast<float>(clip.X + clip.Width), static_cast<float>(clip.Y + clip.Height)}};
}

Rect Around(const Vertex& vertex) { return {{vertex.X, vertex.Y}, {vertex.X, vertex.Y}}; }

Rect Joined(const Rect& a, const Rect& b) { return a.Including(b.Min).Including(b.Max); }

Rect TriangleBounds(std::span<const Vertex> vertices, std::span<const uint32_t> indices, size_t corner) {
  return Joined(Joined(Around(vertices[indices[corner]]), Around(vertices[indices[corner + 1]])),
                Around(vertices[indices[corner + 2]]));
}

float Area(const Rect& rect) { return rect.Width() * rect.Height(); }

// What joining two rectangles paints besides what each of them does.
float Growth(const Rect& a, const Rect& b) { return Area(Joined(a, b)) - Area(a) - Area(b); }

// Which of a command's textures have no transparent texel, a bit for each.
uint8_t OpaqueSlots(const DrawCommand& command, const Occluders::OpaqueTest& opaque) {
  uint8_t slots = 0;
  for (int slot = 0; slot < command.TextureCount; ++slot) {
    if (opaque(*command.Textures[slot])) slots |= static_cast<uint8_t>(1U << slot);
  }
  return slots;
}

// Whether `outer` holds all of `inner`.
bool Contains(const Rect& outer, const Rect& inner) {
  return outer.Min.X <= inner.Min.X && outer.Min.Y <= inner.Min.Y && inner.Max.X <= outer.Max.X &&
         inner.Max.Y <= outer.Max.Y;
}

}  // namespace

// Joined to a rectangle that holds it, a rectangle grows it by nothing and takes off all of its own area,
// which no other join betters: it would be joined to the earliest that holds it, and change nothing.
bool DamagedArea::Holds(const Rect& rect) const {
  return std::ranges::any_of(_placed,
                             [&](size_t at) { return at != NonePlaced && Contains(_rects[at], rect); });
}

void DamagedArea::Add(const Rect& rect) {
  if (IsEmpty(rect) || Holds(rect)) return;
  const size_t count = _rects.size();
  std::array<float, MostGathered> growths;
  const float own = Area(rect);
  for (size_t i = 0; i < count; ++i) {
    const float width = std::max(std::max(_sides.Right[i], rect.Min.X), rect.Max.X) -
                        std::min(std::min(_sides.Left[i], rect.Min.X), rect.Max.X);
    const float height = std::max(std::max(_sides.Top[i], rect.Min.Y), rect.Max.Y) -
                         std::min(std::min(_sides.Bottom[i], rect.Min.Y), rect.Max.Y);
    growths[i] = width * height - _sides.Area[i] - own;
  }
  // The least, four at a time, and then the earliest that gives it.
  constexpr float None = std::numeric_limits<float>::infinity();
  std::array<float, 4> lanes = {None, None, None, None};
  size_t i = 0;
  for (; i + lanes.size() <= count; i += lanes.size()) {
    for (size_t lane = 0; lane < lanes.size(); ++lane) lanes[lane] = std::min(lanes[lane], growths[i + lane]);
  }
  float least = std::min(std::min(lanes[0], lanes[1]), std::min(lanes[2], lanes[3]));
  for (; i < count; ++i) least = std::min(least, growths[i]);
  size_t best = 0;
  if (least != None) {
    while (growths[best] != least) ++best;
  }
  if (least <= 0 || count == MostGathered) {
    Place(best, Joined(_rects[best], rect));
    return;
  }
  _rects.push_back(rect);
  Place(count, rect);
}

void DamagedArea::Place(size_t at, const Rect& rect) {
  if (_placed[0] != at) _placed = {at, _placed[0]};
  _rects[at] = rect;
  _sides.Left[at] = rect.Min.X;
  _sides.Bottom[at] = rect.Min.Y;
  _sides.Right[at] = rect.Max.X;
  _sides.Top[at] = rect.Max.Y;
  _sides.Area[at] = Area(rect);
}

void DamagedArea::Settle(size_t most) {
  std::vector<Rect>& rects = _rects;
  const size_t count = rects.size();
  if (count < 2) return;
  // The same joins as finding the pair that grows least each time, earliest first, but each pair's growth is
  // worked out once and again only when one of the two was joined: kept for each pair, first before second,
  // with the least of each first's row and the earliest second that gives it, over the rectangles still
  // there. A join keeps the first's place and drops the second.
  std::vector<float> growths(count * count);
  std::vector<float> rowLeast(count, std::numeric_limits<float>::infinity());
  std::vector<size_t> rowBest(count, 0);
  std::vector<bool> there(count, true);
  const auto findRow = [&](size_t i) {
    rowLeast[i] = std::numeric_limits<float>::infinity();
    for (size_t j = i + 1; j < count; ++j) {
      if (there[j] && growths[i * count + j] < rowLeast[i]) {
        rowLeast[i] = growths[i * count + j];
        rowBest[i] = j;
      }
    }
  };
  for (size_t i = 0; i < count; ++i) {
    for (size_t j = i + 1; j < count; ++j) growths[i * count + j] = Growth(rects[i], rects[j]);
    findRow(i);
  }
  for (size_t left = count; left > 1; --left) {
    size_t first = 0;
    float least = std::numeric_limits<float>::infinity();
    for (size_t i = 0; i < count; ++i) {
      if (there[i] && rowLeast[i] < least) {
        least = rowLeast[i];
        first = i;
      }
    }
    if (least > 0 && left <= most) break;
    const size_t second = rowBest[first];
    rects[first] = Joined(rects[first], rects[second]);
    there[second] = false;
    for (size_t i = 0; i < count; ++i) {
      if (!there[i] || i == first) continue;
      if (i < first) {
        growths[i * count + first] = Growth(rects[i], rects[first]);
      } else {
        growths[first * count + i] = Growth(rects[first], rects[i]);
      }
    }
    findRow(first);
    for (size_t i = 0; i < first; ++i) {
      if (!there[i]) continue;
      if (rowBest[i] == first || rowBest[i] == second) {
        findRow(i);
      } else if (const float growth = growths[i * count + first];
                 growth < rowLeast[i] || (growth == rowLeast[i] && first < rowBest[i])) {
        rowLeast[i] = growth;
        rowBest[i] = first;
      }
    }
    for (size_t i = first + 1; i < second; ++i) {
      if (there[i] && rowBest[i] == second) findRow(i);
    }
  }
  _placed = {NonePlaced, NonePlaced};
  size_t kept = 0;
  for (size_t i = 0; i < count; ++i) {
    if (there[i]) Place(kept++, rects[i]);
  }
  rects.resize(kept);
}

void DamagedArea::Add(const DamagedArea& other) {
  for (const Rect& rect : other._rects) Add(rect);
}

Rect CommandBounds(std::span<const Vertex> vertices, std::span<const uint32_t> indices,
                   const DrawCommand& command) {
  if (command.IndexCount == 0) return {};
  const std::span own = indices.subspan(command.FirstIndex, command.IndexCount);
  Rect bounds = Around(vertices[own.front()]);
  for (const uint32_t index : own) bounds = bounds.Including({vertices[index].X, vertices[index].Y});
  return bounds.Intersection(ClipRect(command.Clip));
}

DamagedArea Damage::Compare(const DrawList& list, DrawStart start, const PixelRect& viewport,
                            const Occluders::OpaqueTest& opaque) {
  const Rect whole = {{0, 0}, list.ScreenSize()};
  const std::span commands(list.Commands());
  _drawn.clear();
  _drawnAt.clear();
  for (size_t i = 0; i < commands.size(); ++i) {
    if (i < start.Command && KeepsStencil(commands[i])) continue;
    _drawnAt.push_back(i);
    DrawCommand& drawn = _drawn.emplace_back(commands[i]);
    if (i != start.Command) continue;
    drawn.IndexCount -= start.Index - drawn.FirstIndex;
    drawn.FirstIndex = start.Index;
  }
  _covering.Clear();
  // Each texture is asked once, since the corners and commands that ask share a few.
  _answers.clear();
  const Occluders::OpaqueTest asking = [&](const Texture& texture) {
    const auto asked = std::ranges::find(_answers, &texture, &Answer::Asked);
    return asked != _answers.end() ? asked->Opaque : _answers.emplace_back(&texture, opaque(texture)).Opaque;
  };
  _coveringFor = {.List = &list, .Viewport = viewport, .Opaque = opaque ? &asking : nullptr};
  // Nothing of this comparison is looked at after it.
  const struct Done {
    CoveringFor& For;
    ~Done() { For = {}; }
  } done{_coveringFor};
  _keptAs.assign(_drawn.size(), NoneKept);
  DamagedArea damage;
  if (list.ScreenSize() != _screen) {
    Keep(list);
    _forgotten = false;
    _unchanged = 0;
    damage.Add(whole);
    return damage;
  }
  const size_t count = _drawn.size();
  size_t same = 0;
  while (same < count && same < _states.size() && SameState(_drawn[same], _states[same])) ++same;
  size_t sameAtEnd = 0;
  while (sameAtEnd < count - same && sameAtEnd < _states.size() - same &&
         SameState(_drawn[count - 1 - sameAtEnd], _states[_states.size() - 1 - sameAtEnd]))
    ++sameAtEnd;

  // Which commands draw as the kept ones they stand beside, before anything is looked for among them.
  _keptAs.assign(count, NoneKept);
  const auto pair = [&](size_t drawn, size_t kept) {
    const DrawCommand& now = _drawn[drawn];
    const DrawCommand& then = _states[kept].Command;
    if (SameRun(list.Vertices(), std::span(list.Indices()).subspan(now.FirstIndex, now.IndexCount), _vertices,
                std::span(_indices).subspan(then.FirstIndex, then.IndexCount)))
      _keptAs[drawn] = kept;
  };
  for (size_t i = 0; i < same; ++i) pair(i, i);
  for (size_t i = 0; i < sameAtEnd; ++i) pair(count - 1 - i, _states.size() - 1 - i);

  size_t firstChanged = same;
  for (size_t i = 0; i < same; ++i) {
    if (_keptAs[i] == NoneKept && AddChanged(list, i, i, damage)) firstChanged = std::min(firstChanged, i);
  }
  _unchanged = firstChanged < count ? _drawnAt[firstChanged] : commands.size();
  for (size_t i = 0; i < sameAtEnd; ++i) {
    if (_keptAs[count - 1 - i] == NoneKept) AddChanged(list, count - 1 - i, _states.size() - 1 - i, damage);
  }
  // Commands that differ in more than their triangles count wherever they draw, in this frame or the last.
  for (size_t i = same; i < count - sameAtEnd; ++i)
    damage.Add(CommandBounds(list.Vertices(), list.Indices(), _drawn[i]));
  for (size_t i = same; i < _states.size() - sameAtEnd; ++i)
    damage.Add(CommandBounds(_vertices, _indices, _states[i].Command));
  // A change that paints nothing is kept too, so that what follows it is not taken for changed again.
  if (!damage.Empty() || _unchanged < commands.size()) Keep(list);
  DamagedArea onScreen;
  if (_forgotten) {
    _forgotten = false;
    onScreen.Add(whole);
    return onScreen;
  }
  for (const Rect& rect : damage.Rectangles()) onScreen.Add(rect.Intersection(whole));
  return onScreen;
}

bool Damage::SameState(const DrawCommand& command, const State& kept) const {
  const DrawCommand& old = kept.Command;
  if (command.TextureCount != old.TextureCount || !(command.Effect == old.Effect) ||
      !(command.Stencil == old.Stencil) || !(command.Clip == old.Clip) ||
      command.ClearsStencil != old.ClearsStencil)
    return false;
  for (int slot = 0; slot < command.TextureCount; ++slot) {
    if (command.Textures[slot]->Key != kept.Keys[slot]) return false;
  }
  return true;
}

// What covers the commands drawn is looked for only once a triangle or the list kept asks, so a frame in
// which nothing moved looks for nothing. A command that draws as the kept one beside it, in the same
// viewport, with textures as opaque as they were, covers what that one covered, and is not looked through
// again.
const Occluders& Damage::Covering() {
  if (!_coveringFor.List) return _covering;
  const DrawList& list = *std::exchange(_coveringFor.List, nullptr);
  if (!_coveringFor.Opaque) return _covering;
  const Occluders::OpaqueTest& opaque = *_coveringFor.Opaque;
  _coversAsKept.assign(_drawn.size(), Occluders::NoneSame);
  if (_coveringFor.Viewport == _keptViewport) {
    for (size_t i = 0; i < _drawn.size(); ++i) {
      const size_t kept = _keptAs[i];
      if (kept != NoneKept && _states[kept].Looked &&
          OpaqueSlots(_drawn[i], opaque) == _states[kept].OpaqueSlots)
        _coversAsKept[i] = kept;
    }
  }
  _covering.Find(_drawn, list.Vertices(), list.Indices(), list.ScreenSize(), _coveringFor.Viewport, opaque,
                 &_keptCovering, _coversAsKept);
  return _covering;
}

// Each triangle that moved or changed counts where it was and where it is, each apart, so that one that jumps
// far does not paint all that lies between; a triangle that only one of the two frames has counts where it
// lies.
bool Damage::AddChanged(const DrawList& list, size_t drawn, size_t kept, DamagedArea& damage) {
  const DrawCommand& now = _drawn[drawn];
  const DrawCommand& then = _states[kept].Command;
  const std::span indices = std::span(list.Indices()).subspan(now.FirstIndex, now.IndexCount);
  const std::span keptIndices = std::span(_indices).subspan(then.FirstIndex, then.IndexCount);
  const std::vector<Vertex>& vertices = list.Vertices();
  const Rect clip = ClipRect(now.Clip);
  // What marks the stencil changes what later calls show, wherever it lies.
  const bool marks = now.Stencil.Change != StencilState::Write::None;
  const auto addNow = [&](size_t corner) {
    const Rect bounds = TriangleBounds(vertices, indices, corner).Intersection(clip);
    if (!damage.Holds(bounds) && (marks || !Covering().Hides(drawn, bounds))) damage.Add(bounds);
  };
  const auto addKept = [&](size_t corner) {
    const Rect bounds = TriangleBounds(_vertices, keptIndices, corner).Intersection(clip);
    if (!damage.Holds(bounds) && (marks || !_keptCovering.Hides(kept, bounds))) damage.Add(bounds);
  };
  const size_t both = std::min(indices.size(), keptIndices.size());
  bool changed = indices.size() != keptIndices.size();
  for (size_t corner = 0; corner + 2 < both; corner += 3) {
    bool same = true;
    for (size_t i = corner; i < corner + 3 && same; ++i)
      same = SameVertex(vertices[indices[i]], _vertices[keptIndices[i]]);
    if (same) continue;
    changed = true;
    addNow(corner);
    addKept(corner);
  }
  for (size_t corner = both; corner + 2 < indices.size(); corner += 3) addNow(corner);
  for (size_t corner = both; corner + 2 < keptIndices.size(); corner += 3) addKept(corner);
  return changed;
}

void Damage::Keep(const DrawList& list) {
  _screen = list.ScreenSize();
  _vertices = list.Vertices();
  _indices = list.Indices();
  const Occluders::OpaqueTest* opaque = _coveringFor.Opaque;
  Covering();
  std::swap(_keptCovering, _covering);
  _keptViewport = _coveringFor.Viewport;
  _states.resize(_drawn.size());
  for (size_t i = 0; i < _states.size(); ++i) {
    const DrawCommand& command = _drawn[i];
    State& state = _states[i];
    state.Command = command;
    for (int slot = 0; slot < command.TextureCount; ++slot) state.Keys[slot] = command.Textures[slot]->Key;
    state.Looked = opaque != nullptr;
    state.OpaqueSlots = opaque ? OpaqueSlots(command, *opaque) : 0;
  }
}

}  // namespace engine
