#pragma once

struct SDL_Window;

namespace engine {

// A current GL ES 3 context with a stencil buffer that needs no display. It must outlive its Renderer.
class OffscreenContext {
 public:
  // Throws when no context can be made.
  OffscreenContext(int width, int height);
  ~OffscreenContext();
  OffscreenContext(const OffscreenContext&) = delete;
  OffscreenContext& operator=(const OffscreenContext&) = delete;

 private:
  void Close();

  SDL_Window* _window = nullptr;
  void* _context = nullptr;
};

}  // namespace engine
