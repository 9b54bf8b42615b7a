/*
 * Gives SDL surfaces a single owner that frees them when it goes.
 */
#pragma once

#include <memory>

struct SDL_Surface;

namespace engine {

struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const;
};

using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

}  // namespace engine
