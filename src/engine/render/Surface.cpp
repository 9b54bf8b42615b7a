/*
 * Frees owned surfaces here, so that only this code needs SDL's header.
 */
#include "engine/render/Surface.h"

#include <SDL_surface.h>

namespace engine {

void SurfaceDeleter::operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }

}  // namespace engine
