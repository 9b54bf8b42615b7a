#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "engine/math/Geometry.h"
#include "engine/render/DrawList.h"
#include "engine/render/Occlusion.h"
#include "engine/render/PictureTarget.h"

namespace engine {

// The beginning of a frame that stands still, drawn once into a picture of the viewport's size and put back
// with one opaque copy wherever the window is painted, for as long as it stays the same: a backdrop and its
// layers then cost one pass over the pixels painted, not one for each layer. Make, use and destroy it while
// one GL ES 3 context is current.
class StillPicture {
 public:
  // What a frame shows, besides its draw list.
  struct Frame {
    DrawStart Start;
    PixelRect Viewport;
    Color Bar;
    // How many of the list's commands, from its first, draw as they did in the frame before.
    size_t Unchanged = 0;
    // False when a texture was uploaded anew, which may change what the commands draw.
    bool TexturesKept = true;
    // The share of the viewport painted: 0 when nothing is, 1 when the whole is.
    float Painted = 0;
  };

  // The frames over which what stands still, and what is painted, are followed.
  static constexpr size_t FramesFollowed = 30;
  // Drawing the picture costs a whole screen of what it stands for, and it saves that less one layer in each
  // pixel painted while it holds: so only where much of the screen is painted in each frame.
  static constexpr float LeastSharePainted = 0.2f;

  // Follows each frame drawn, painted or not, and gives how many commands from the frame's start the picture
  // stands for in it: 0 for none. When it gives some and `Drawn()` is false, draw them with `Into` first.
  size_t Follow(const DrawList& list, const Frame& frame);
  bool Drawn() const { return _drawn; }
  // Binds the picture for drawing the commands that it stands for; `Done` binds back what was bound.
  void Into() { _picture.Into(_viewport); }
  void Done() {
    _picture.Done();
    _drawn = true;
  }
  // Copies the picture into `area` of the window, with one opaque draw that leaves the scissor on the area.
  void Copy(const PixelRect& area) { _picture.Copy(area); }
  // Copies the picture under the triangles of `shape`, which the bound vertex array holds, and nowhere else.
  void CopyWithin(Vec2 screenSize, const DrawCommand& shape) {
    _picture.CopyWithin(screenSize, shape.FirstIndex, shape.IndexCount);
  }
  size_t Bytes() const { return _picture.Bytes(); }

 private:
  // Whether enough of the screen was painted in the last frames for a picture to be worth drawing.
  bool MuchPainted() const;
  void Release();

  PixelRect _viewport;
  DrawStart _start;
  Color _bar;
  size_t _count = 0;
  bool _drawn = false;
  // How many commands from the start stood still in each of the last frames, and what share was painted.
  std::array<size_t, FramesFollowed> _still{};
  std::array<float, FramesFollowed> _painted{};
  size_t _next = 0;
  PictureTarget _picture;
};

}  // namespace engine
