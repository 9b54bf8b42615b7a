#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/math/Geometry.h"
#include "engine/render/DrawList.h"
#include "engine/render/Occlusion.h"

namespace engine {

// A few rectangles that hold what changed. Far apart changes keep rectangles of their own, so that the
// picture between them need not be painted again; past `MostGathered` the two that grow least when joined are
// joined.
class DamagedArea {
 public:
  static constexpr size_t MostGathered = 96;

  void Add(const Rect& rect);
  void Add(const DamagedArea& other);
  // Whether one of the last rectangles placed holds all of `rect`, so that adding it changes nothing. Another
  // rectangle may hold it where this says no.
  bool Holds(const Rect& rect) const;
  // Joins rectangles that overlap, and then those that grow least when joined, until `most` are left.
  void Settle(size_t most);
  bool Empty() const { return _rects.empty(); }
  std::span<const Rect> Rectangles() const { return _rects; }

 private:
  // The rectangles' sides and areas, each in a row of its own, so that `Add` weighs several at once.
  struct Sides {
    std::array<float, MostGathered> Left, Bottom, Right, Top, Area;
  };

  void Place(size_t at, const Rect& rect);

  std::vector<Rect> _rects;
  Sides _sides{};
  // The last two rectangles placed, where the next one added most often lies: the second triangle of a quad
  // after the first, with the same quad of the frame before in between.
  static constexpr size_t NonePlaced = SIZE_MAX;
  std::array<size_t, 2> _placed = {NonePlaced, NonePlaced};
};

// Where one frame's draw list paints differently from the last one it was given, so that the picture left
// from that frame needs only that part painted again. Needs no GL context.
class Damage {
 public:
  // Compares what `list` draws from `start` on with what the last list given drew, keeps `list` in its place
  // and gives the part of the screen, in the list's pixels, where the two differ: empty when they are the
  // same. What is hidden counts only where it marks the stencil; given `opaque`, which says whether a texture
  // has no transparent texel, so does a triangle that a later opaque quad covers in both frames
  // (`Occluders`).
  DamagedArea Compare(const DrawList& list, DrawStart start, const PixelRect& viewport = {},
                      const Occluders::OpaqueTest& opaque = {});
  // How many of the list's commands, from its first, draw in the last comparison as in the list before.
  size_t Unchanged() const { return _unchanged; }
  // Makes the next comparison give the whole screen.
  void Forget() { _forgotten = true; }

 private:
  // What a command is drawn with, all but its triangles. Textures go by name, since the last frame's may be
  // gone.
  struct State {
    DrawCommand Command;
    std::array<std::string, DrawCommand::MaxTextures> Keys;
    // Whether what it covers was looked for, and which of its textures were then opaque.
    bool Looked = false;
    uint8_t OpaqueSlots = 0;
  };
  static constexpr size_t NoneKept = SIZE_MAX;

  bool SameState(const DrawCommand& command, const State& kept) const;
  // Compares the drawn command with the kept one, and tells whether it changed.
  bool AddChanged(const DrawList& list, size_t drawn, size_t kept, DamagedArea& damage);
  const Occluders& Covering();
  void Keep(const DrawList& list);

  Vec2 _screen;
  bool _forgotten = false;
  size_t _unchanged = 0;
  std::vector<State> _states;
  std::vector<Vertex> _vertices;
  std::vector<uint32_t> _indices;
  // The commands of the list being compared that are drawn, and of the first shown only what is.
  std::vector<DrawCommand> _drawn;
  // Where each of them is in the list.
  std::vector<size_t> _drawnAt;
  // What paints over what lies beneath it, among the commands drawn and among those kept.
  Occluders _covering;
  Occluders _keptCovering;
  // What `_covering` is yet to be found from, while it is.
  struct CoveringFor {
    const DrawList* List = nullptr;
    PixelRect Viewport;
    const Occluders::OpaqueTest* Opaque = nullptr;
  };
  CoveringFor _coveringFor;
  PixelRect _keptViewport;
  // For each command drawn, the kept one that it draws as, triangle for triangle, if any.
  std::vector<size_t> _keptAs;
  // For each command drawn, the kept one whose occluders it has, if any.
  std::vector<size_t> _coversAsKept;
  // Whether each texture asked about in this comparison has no transparent texel.
  struct Answer {
    const Texture* Asked;
    bool Opaque;
  };
  std::vector<Answer> _answers;
};

// Where a command's triangles lie on the screen, within its clip; empty when it has none.
Rect CommandBounds(std::span<const Vertex> vertices, std::span<const uint32_t> indices,
                   const DrawCommand& command);

// Whether a rectangle holds any point.
inline bool IsEmpty(const Rect& rect) { return rect.Max.X <= rect.Min.X || rect.Max.Y <= rect.Min.Y; }

}  // namespace engine
