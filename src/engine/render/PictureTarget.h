#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/math/Geometry.h"
#include "engine/render/DrawCommand.h"

namespace engine {

// A picture of a viewport's size that the renderer draws into, with a stencil of its own, and copies back
// into parts of the window. Make, use and destroy it while one GL ES 3 context is current.
class PictureTarget {
 public:
  PictureTarget() = default;
  ~PictureTarget();
  PictureTarget(const PictureTarget&) = delete;
  PictureTarget& operator=(const PictureTarget&) = delete;

  // Binds the picture, made for the viewport's size, for drawing into; `Done` binds back the framebuffer that
  // was bound before.
  void Into(const PixelRect& viewport);
  void Done() const;
  // Copies the picture into `area` of the viewport of the framebuffer bound for drawing, with one opaque draw
  // that leaves the scissor on the area.
  void Copy(const PixelRect& area);
  // Copies the picture under the triangles that the bound vertex array's indices give, from `firstIndex` on,
  // whose corners are in the pixels of a screen of `screenSize` stretched over the viewport.
  void CopyWithin(Vec2 screenSize, uint32_t firstIndex, uint32_t indexCount);
  // Lets go of the picture.
  void Release();
  // What it takes, in bytes.
  size_t Bytes() const;

 private:
  // A program that copies the picture, and where its uniforms are.
  struct Copier {
    unsigned Program = 0;
    int Corner = -1;
    int ScreenSize = -1;
  };

  // Links the copier's program the first time, makes it current with its uniforms set for `screenSize`, and
  // binds the picture for it to read.
  void Use(Copier& copier, const char* vertexShader, Vec2 screenSize);

  PixelRect _viewport;
  unsigned _framebuffer = 0;
  unsigned _colour = 0;
  unsigned _stencil = 0;
  Copier _whole;
  Copier _within;
  int _drawBound = 0;
  int _readBound = 0;
};

}  // namespace engine
