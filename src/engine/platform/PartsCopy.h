#pragma once

#include <memory>

#include "engine/render/DrawCommand.h"

struct SDL_Window;

namespace engine {

// Shows a frame by copying only the parts of the back buffer that it painted to the window, which leaves
// the back buffer as it was. On X11 with a software driver, EGL's swap sends the whole picture through the
// X server's socket every frame, while GLX copies a part through shared memory.
class PartsCopy {
 public:
  // None unless the window's current context is GLX's and it can copy a part.
  static std::unique_ptr<PartsCopy> For(SDL_Window* window);
  virtual ~PartsCopy() = default;

  // `area` is in the window's pixels, from its bottom left.
  virtual void Copy(const PixelRect& area) const = 0;
};

}  // namespace engine
