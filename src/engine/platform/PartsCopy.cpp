/*
 * Copies rectangles of the back buffer to an X11 window through a GLX extension. The functions are
 * looked up at run time through SDL, and For hands out a copier only after the driver, the
 * functions, the current context and the extension have all been checked. Null means that the
 * caller has to show its frames another way.
 */
#include "engine/platform/PartsCopy.h"

#include <SDL.h>

#include <string_view>

namespace engine {
namespace {
namespace glx {

// GLX's own types, without the X headers, whose macros would clash with the rest of the engine.
struct Display;
using Drawable = unsigned long;
using Context = void*;
constexpr int ScreenOfContext = 0x800C;

using CurrentDisplay = Display* (*)();
using CurrentDrawable = Drawable (*)();
using CurrentContext = Context (*)();
using QueryContext = int (*)(Display*, Context, int, int*);
using QueryExtensions = const char* (*)(Display*, int);
using CopySubBuffer = void (*)(Display*, Drawable, int, int, int, int);

}  // namespace glx

// Gives null for a name that is not found. The cast is unchecked, so Function must match the real
// signature exactly.
template <typename Function>
Function GlxFunction(const char* name) {
  return reinterpret_cast<Function>(SDL_GL_GetProcAddress(name));
}

// Borrows the display and drawable that were current when For ran, and frees neither, so it must
// not be used after they are gone.
class GlxPartsCopy final : public PartsCopy {
 public:
  GlxPartsCopy(glx::Display* display, glx::Drawable drawable, glx::CopySubBuffer copy)
      : _display(display), _drawable(drawable), _copy(copy) {}

  void Copy(const PixelRect& area) const override {
    // GLX also counts from the bottom left, so the area needs no flipping.
    if (area.Width > 0 && area.Height > 0)
      _copy(_display, _drawable, area.X, area.Y, area.Width, area.Height);
  }

 private:
  glx::Display* _display;
  glx::Drawable _drawable;
  glx::CopySubBuffer _copy;
};

}  // namespace

std::unique_ptr<PartsCopy> PartsCopy::For(SDL_Window* window) {
  // The window is tested first: the driver's name is null until SDL's video is running, which an
  // existing window implies.
  if (!window || std::string_view(SDL_GetCurrentVideoDriver()) != "x11") return nullptr;
  const auto display = GlxFunction<glx::CurrentDisplay>("glXGetCurrentDisplay");
  const auto drawable = GlxFunction<glx::CurrentDrawable>("glXGetCurrentDrawable");
  const auto context = GlxFunction<glx::CurrentContext>("glXGetCurrentContext");
  const auto query = GlxFunction<glx::QueryContext>("glXQueryContext");
  const auto extensions = GlxFunction<glx::QueryExtensions>("glXQueryExtensionsString");
  const auto copy = GlxFunction<glx::CopySubBuffer>("glXCopySubBufferMESA");
  if (!display || !drawable || !context || !query || !extensions || !copy) return nullptr;
  glx::Display* const shown = display();
  const glx::Context current = context();
  int screen = 0;
  // A context made through EGL leaves GLX without a current one, so it is turned away here. The
  // query returns 0 on success.
  if (!shown || !current || !drawable() || query(shown, current, glx::ScreenOfContext, &screen) != 0)
    return nullptr;
  const char* offered = extensions(shown, screen);
  // A lookup can give an address even for a function that the driver does not support, so the
  // extension list decides.
  if (!offered || std::string_view(offered).find("GLX_MESA_copy_sub_buffer") == std::string_view::npos)
    return nullptr;
  return std::make_unique<GlxPartsCopy>(shown, drawable(), copy);
}

}  // namespace engine
