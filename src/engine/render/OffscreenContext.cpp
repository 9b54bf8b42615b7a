/*
 * Makes a hidden SDL window on the offscreen video driver and a GL context in it, undoing both if
 * either fails.
 */
#include "engine/render/OffscreenContext.h"

#include <SDL.h>

#include <stdexcept>
#include <string>

#include "engine/render/Renderer.h"

namespace engine {

OffscreenContext::OffscreenContext(int width, int height) {
  // Override priority makes this win over a driver named in the environment.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
    Renderer::RequestContextAttributes();
    _window = SDL_CreateWindow("", 0, 0, width, height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  }
  if (_window) _context = SDL_GL_CreateContext(_window);
  if (_context) return;
  // Copied before Close, whose SDL calls may replace the error text.
  const std::string reason = SDL_GetError();
  Close();
  throw std::runtime_error("Cannot make an offscreen OpenGL ES 3 context: " + reason);
}

OffscreenContext::~OffscreenContext() { Close(); }

void OffscreenContext::Close() {
  if (_context) SDL_GL_DeleteContext(_context);
  if (_window) SDL_DestroyWindow(_window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace engine
