#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "engine/math/Geometry.h"
#include "engine/render/DrawCommand.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

class Engine;
class PartsCopy;
class Renderer;

// The largest centred part of a window that is between 9:16 and 9:21.
PixelRect PortraitViewport(int width, int height);
// Reads "540x960".
std::optional<Vec2> ParseScreenSize(std::string_view text);
// When the frame after one that was due at `due` should start: a period later, so that a frame that ran late
// is made up by the next one, but never more than a period behind `now`, so that a stall brings no burst.
std::chrono::steady_clock::time_point NextFrameDue(std::chrono::steady_clock::time_point due,
                                                   std::chrono::steady_clock::time_point now,
                                                   std::chrono::nanoseconds period);

// The game's window on a desktop: it feeds input to an engine and runs its frames.
class Window {
 public:
  // Stays hidden until it runs. Throws, with a line for the player, when there is no display or no GL ES 3.
  Window(const std::string& title, Vec2 size);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Makes the window smaller, in proportion, if the desktop is too low for it.
  void ShrinkToDesktop();
  // Returns once the window is closed, the process is told to end or the game asks to quit.
  void Run(Engine& engine);
  // Fills the window beside the picture when the window is wider than the widest picture.
  void SetBarColor(Color color) { _barColor = color; }
  // Logs, each second, how many frames were shown and the draw calls of the last.
  void LogFrames() { _logFrames = true; }

 private:
  // Makes the window and its context, through EGL if asked; false, with SDL's error, if either fails.
  bool Open(const std::string& title, Vec2 size, bool egl);
  void OpenForSoftware(const std::string& title, Vec2 size);
  void Close();
  // Shows what the last frame painted, by a swap when asked or when the window cannot copy parts.
  void Present(bool swap);
  void Show();
  void Fit();
  void Handle(const SDL_Event& event, Engine& engine);
  void HandleWindowEvent(int kind, Engine& engine);
  void HandleFinger(const SDL_Event& event);
  void CountFrame();
  // From window points, which count from the top left.
  Vec2 ToScreen(Vec2 point) const;

  SDL_Window* _window = nullptr;
  void* _context = nullptr;
  std::unique_ptr<Renderer> _renderer;
  std::unique_ptr<PartsCopy> _partsCopy;
  PixelRect _viewport;
  Color _barColor = {0, 0, 0, 1};
  Vec2 _sizeInPoints;
  Vec2 _sizeInPixels;
  bool _backBufferKept = false;
  // Frames to paint whole, whatever changed, after the window was resized or uncovered.
  int _wholeFramesLeft = 0;
  bool _logFrames = false;
  int _framesShown = 0;
  std::chrono::steady_clock::time_point _countedSince;
};

}  // namespace engine
