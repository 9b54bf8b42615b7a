#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "engine/math/Geometry.h"
#include "engine/render/DrawList.h"
#include "engine/render/Occlusion.h"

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

  StillPicture() = default;
  ~StillPicture();
  StillPicture(const StillPicture&) = delete;
  StillPicture& operator=(const StillPicture&) = delete;

  // Follows each frame drawn, painted or not, and gives how many commands from the frame's start the picture
  // stands for in it: 0 for none. When it gives some and `Drawn()` is false, draw them with `Into` first.
  size_t Follow(const DrawList& list, const Frame& frame);
  bool Drawn() const { return _drawn; }
  // Binds the picture's framebuffer, of the viewport's size, for drawing the commands that it stands for;
  // `Done` binds back the framebuffer that was bound before.
  void Into();
  void Done();
  // Copies the picture into `area` of the viewport of the framebuffer bound for drawing, with one opaque draw
  // that leaves the scissor on the area.
  void Copy(const PixelRect& area);
  // What its framebuffer takes, in bytes.
  size_t Bytes() const {
    return _framebuffer == 0 ? 0 : static_cast<size_t>(_viewport.Width) * _viewport.Height * 5;
  }

 private:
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
  unsigned _framebuffer = 0;
  unsigned _colour = 0;
  unsigned _stencil = 0;
  unsigned _program = 0;
  int _corner = -1;
  int _drawBound = 0;
  int _readBound = 0;
};

}  // namespace engine
