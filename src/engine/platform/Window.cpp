#include "engine/platform/Window.h"
#include "engine/render/ScreenCapture.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <SDL.h>
#include <SDL_image.h>

#include <chrono>
#include <csignal>
#include <stdexcept>
#include <string>
#include <thread>

#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/input/InputFeed.h"
#include "engine/platform/Desktop.h"
#include "engine/platform/PartsCopy.h"
#include "engine/render/PaintedParts.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Engine.h"
#include "engine/serial/NumberText.h"

namespace engine {
namespace {

constexpr int PausedWakeMilliseconds = 1000;
constexpr int WholeFramesAfterAChange = 3;
constexpr int RoomForWindowFrame = 64;
constexpr int LargestCaptureScale = 4;
constexpr int SmallestSide = 180, LargestSide = 8192;

std::optional<Key> KeyFor(SDL_Keycode code) {
  if (code == SDLK_ESCAPE || code == SDLK_AC_BACK) return Key::Back;
  if (code == SDLK_BACKQUOTE) return Key::BackQuote;
  if (code == SDLK_BACKSPACE) return Key::Backspace;
  if (code == SDLK_RETURN || code == SDLK_KP_ENTER) return Key::Enter;
  if (code == SDLK_s) return Key::S;
  return std::nullopt;
}

Vec2 Point(int x, int y) { return {static_cast<float>(x), static_cast<float>(y)}; }

// With no display SDL falls back to a driver that shows nothing, which only suits those who ask for it.
bool StartVideo() {
  // Trying Wayland where it cannot be only makes its library print an error of its own.
  if (!SDL_getenv("XDG_RUNTIME_DIR") && !SDL_getenv("WAYLAND_DISPLAY"))
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  if (SDL_getenv("SDL_VIDEODRIVER") || (driver != "offscreen" && driver != "dummy")) return true;
  SDL_SetError("no display");
  return false;
}

// Asks that a swap leave the back buffer's picture as it was, so that the next frame need paint only what
// changed in it. Only EGL can be asked; SDL chooses it when told to.
bool KeepBackBuffer() {
  const EGLDisplay display = eglGetCurrentDisplay();
  const EGLSurface surface = eglGetCurrentSurface(EGL_DRAW);
  if (display == EGL_NO_DISPLAY || surface == EGL_NO_SURFACE) return false;
  EGLint behaviour = 0;
  return eglSurfaceAttrib(display, surface, EGL_SWAP_BEHAVIOR, EGL_BUFFER_PRESERVED) == EGL_TRUE &&
         eglQuerySurface(display, surface, EGL_SWAP_BEHAVIOR, &behaviour) == EGL_TRUE &&
         behaviour == EGL_BUFFER_PRESERVED;
}

// How many frames ago the back buffer was drawn, where the driver says; 0 if not.
int BackBufferAgeFromDriver() {
  const EGLDisplay display = eglGetCurrentDisplay();
  const EGLSurface surface = eglGetCurrentSurface(EGL_DRAW);
  if (display == EGL_NO_DISPLAY || surface == EGL_NO_SURFACE) return 0;
  const char* extensions = eglQueryString(display, EGL_EXTENSIONS);
  if (!extensions || std::string_view(extensions).find("EGL_EXT_buffer_age") == std::string_view::npos)
    return 0;
  EGLint age = 0;
  return eglQuerySurface(display, surface, EGL_BUFFER_AGE_EXT, &age) == EGL_TRUE ? age : 0;
}

}  // namespace

PixelRect PortraitViewport(int width, int height) {
  const int shownWidth = std::min(width, height * 9 / 16);
  const int shownHeight = std::min(height, width * 21 / 9);
  return {(width - shownWidth) / 2, (height - shownHeight) / 2, shownWidth, shownHeight};
}

std::optional<Vec2> ParseScreenSize(std::string_view text) {
  const size_t cross = text.find('x');
  if (cross == std::string_view::npos) return std::nullopt;
  const int width = ParseInt32(text.substr(0, cross)).value_or(0),
            height = ParseInt32(text.substr(cross + 1)).value_or(0);
  if (std::min(width, height) < SmallestSide || std::max(width, height) > LargestSide) return std::nullopt;
  return Point(width, height);
}

std::chrono::steady_clock::time_point NextFrameDue(std::chrono::steady_clock::time_point due,
                                                   std::chrono::steady_clock::time_point now,
                                                   std::chrono::nanoseconds period) {
  return std::max(due + period, now - period);
}

Window::Window(const std::string& title, Vec2 size) {
  // SDL leaves the signal alone if it is ignored, as it is in a script's background job.
  std::signal(SIGINT, SIG_DFL);
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // On X11, EGL can keep the picture between frames; a driver that offers only GLX still runs the game.
  if (!Open(title, size, true) && !Open(title, size, false)) {
    throw std::runtime_error("Cannot open a window with OpenGL ES 3 (" + std::string(SDL_GetError()) +
                             "). Start the game from a desktop that has a graphics driver.");
  }
  OpenForSoftware(title, size);
  SDL_SetWindowMinimumSize(_window, SmallestSide, SmallestSide * 16 / 9);
  SDL_GL_SetSwapInterval(1);
  // A copy of parts leaves the back buffer as it was.
  _backBufferKept = _partsCopy || KeepBackBuffer();
}

// A software driver on X11 shows a frame through GLX, which copies only what was painted to the window, where
// EGL's swap would send the whole picture; where GLX cannot, the window opens as before.
void Window::OpenForSoftware(const std::string& title, Vec2 size) {
  if (std::string_view(SDL_GetCurrentVideoDriver()) != "x11" || !IsSoftwareDriver()) return;
  if (eglGetCurrentContext() == EGL_NO_CONTEXT) {
    _partsCopy = PartsCopy::For(_window);
    return;
  }
  Close();
  if (Open(title, size, false)) {
    _partsCopy = PartsCopy::For(_window);
    if (_partsCopy && IsSoftwareDriver()) return;
    _partsCopy.reset();
    Close();
  }
  if (!Open(title, size, true))
    throw std::runtime_error("Cannot open the window again (" + std::string(SDL_GetError()) + ").");
}

Window::~Window() { Close(); }

bool Window::Open(const std::string& title, Vec2 size, bool egl) {
  SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, egl ? "1" : "0");
  if (StartVideo()) {
    Renderer::RequestContextAttributes();
    _window = SDL_CreateWindow(
        title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, ToInt32(size.X), ToInt32(size.Y),
        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
  }
  if (_window) _context = SDL_GL_CreateContext(_window);
  if (_context) return true;
  const std::string reason = SDL_GetError();
  Close();
  SDL_SetError("%s", reason.c_str());
  return false;
}

void Window::Close() {
  _renderer.reset();
  _partsCopy.reset();
  if (_context) SDL_GL_DeleteContext(_context);
  if (_window) SDL_DestroyWindow(_window);
  _context = nullptr;
  _window = nullptr;
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::ShrinkToDesktop() {
  SDL_Rect desktop;
  if (SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(_window), &desktop) != 0) return;
  int width = 0, height = 0;
  SDL_GetWindowSize(_window, &width, &height);
  const int room = desktop.h - RoomForWindowFrame;
  if (height <= room) return;
  SDL_SetWindowSize(_window, width * room / height, room);
  SDL_SetWindowPosition(_window, SDL_WINDOWPOS_CENTERED, desktop.y + RoomForWindowFrame / 2);
}

void Window::Show() {
  if (SDL_Surface* icon = IMG_Load(Assets::Locate("icon.png").c_str())) {
    SDL_SetWindowIcon(_window, icon);
    SDL_FreeSurface(icon);
  }
  SDL_ShowWindow(_window);
  _renderer = std::make_unique<Renderer>();
  _renderer->SetBarColor(_barColor);
  _renderer->PreloadAtlases();
  Fit();
}

void Window::Run(Engine& engine) {
  Show();
  ScreenCapture::OnRequest.Add(&engine, [this](const std::filesystem::path& file, int multiplier) {
    const int scale = std::clamp(multiplier, 1, LargestCaptureScale);
    const std::error_code error = _renderer->Capture(file, _viewport.Width * scale, _viewport.Height * scale);
    if (error) LogWarning("Cannot save the screenshot: " + error.message());
  });
  auto nextFrame = std::chrono::steady_clock::now();
  while (!engine.QuitRequested()) {
    if (engine.Paused()) SDL_WaitEventTimeout(nullptr, PausedWakeMilliseconds);
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event, engine);
    engine.Frame([this] {
      // A driver learns the window's new size at a swap, so the whole frames after a change are swapped, all
      // but the last, which leaves the back buffer holding what is shown.
      const bool swap = _wholeFramesLeft > 1;
      if (_wholeFramesLeft > 0) {
        --_wholeFramesLeft;
        _renderer->RepaintAll();
      }
      // A frame that looks like the last one is not shown again.
      if (!_renderer->DrawFrame(_viewport, _backBufferKept ? 1 : BackBufferAgeFromDriver())) return;
      Present(swap);
      ++_framesShown;
    });
    if (_logFrames) CountFrame();
    const std::chrono::nanoseconds period{1'000'000'000 / Desktop::TargetFrameRate()};
    nextFrame = NextFrameDue(nextFrame, std::chrono::steady_clock::now(), period);
    std::this_thread::sleep_until(nextFrame);
  }
}

void Window::Present(bool swap) {
  if (!_partsCopy || swap) return SDL_GL_SwapWindow(_window);
  const std::span painted = _renderer->PaintedAreas();
  if (painted.empty()) return _partsCopy->Copy({0, 0, ToInt32(_sizeInPixels.X), ToInt32(_sizeInPixels.Y)});
  // Each copy waits for the X server, so one copies the box around them all.
  PixelRect box = painted.front();
  for (const PixelRect& area : painted) box = Spanning(box, area);
  _partsCopy->Copy(box);
}

void Window::CountFrame() {
  const auto now = std::chrono::steady_clock::now();
  if (now - _countedSince < std::chrono::seconds(1)) return;
  LogInfo("Frames shown in a second: " + std::to_string(_framesShown) + ", the last in " +
          std::to_string(_renderer->DrawCalls()) + " draw calls");
  _framesShown = 0;
  _countedSince = now;
}

void Window::Fit() {
  int width = 0, height = 0;
  SDL_GetWindowSize(_window, &width, &height);
  _sizeInPoints = Point(width, height);
  SDL_GL_GetDrawableSize(_window, &width, &height);
  _sizeInPixels = Point(width, height);
  _viewport = PortraitViewport(std::max(width, 9), std::max(height, 16));
  Screen::Resize(Point(_viewport.Width, _viewport.Height));
}

Vec2 Window::ToScreen(Vec2 point) const {
  const Vec2 pixel = point * (_sizeInPixels.X / _sizeInPoints.X);
  return Vec2{pixel.X, _sizeInPixels.Y - pixel.Y} - Point(_viewport.X, _viewport.Y);
}

void Window::Handle(const SDL_Event& event, Engine& engine) {
  switch (event.type) {
    case SDL_QUIT:
      return engine.RequestQuit();
    case SDL_WINDOWEVENT:
      return HandleWindowEvent(event.window.event, engine);
    case SDL_MOUSEMOTION:
      return InputFeed::TouchMove(0, ToScreen(Point(event.motion.x, event.motion.y)));
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return;
      return (event.button.state == SDL_PRESSED ? InputFeed::TouchDown : InputFeed::TouchUp)(
          0, ToScreen(Point(event.button.x, event.button.y)));
    case SDL_MOUSEWHEEL:
      return InputFeed::Wheel(event.wheel.preciseY);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      return HandleFinger(event);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      if (const auto key = KeyFor(event.key.keysym.sym); key && !event.key.repeat) {
        (event.key.state == SDL_PRESSED ? InputFeed::KeyDown : InputFeed::KeyUp)(*key);
      }
      return;
    case SDL_TEXTINPUT:
      return InputFeed::Type(event.text.text);
    default:
      return;
  }
}

void Window::HandleWindowEvent(int kind, Engine& engine) {
  if (kind == SDL_WINDOWEVENT_SIZE_CHANGED) Fit();
  // A surface may take a frame or two to follow the window's new size, and no later frame would be painted.
  const bool stale = kind == SDL_WINDOWEVENT_SIZE_CHANGED || kind == SDL_WINDOWEVENT_EXPOSED ||
                     kind == SDL_WINDOWEVENT_RESTORED || kind == SDL_WINDOWEVENT_MAXIMIZED;
  if (stale) _wholeFramesLeft = WholeFramesAfterAChange;
  if (kind == SDL_WINDOWEVENT_FOCUS_LOST || kind == SDL_WINDOWEVENT_MINIMIZED) engine.SetFocused(false);
  if (kind == SDL_WINDOWEVENT_MINIMIZED) engine.SetPaused(true);
  const bool back = kind == SDL_WINDOWEVENT_RESTORED || kind == SDL_WINDOWEVENT_MAXIMIZED;
  if (back || kind == SDL_WINDOWEVENT_FOCUS_GAINED) engine.SetPaused(false);
  if (kind == SDL_WINDOWEVENT_FOCUS_GAINED) engine.SetFocused(true);
}

void Window::HandleFinger(const SDL_Event& event) {
  const SDL_TouchFingerEvent& finger = event.tfinger;
  if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
  const int id = 1 + static_cast<int>(finger.fingerId & 0xFFFFFF);
  const Vec2 position = ToScreen(Vec2{finger.x, finger.y} * _sizeInPoints);
  if (event.type == SDL_FINGERDOWN) InputFeed::TouchDown(id, position);
  if (event.type == SDL_FINGERMOTION) InputFeed::TouchMove(id, position);
  if (event.type == SDL_FINGERUP) InputFeed::TouchUp(id, position);
}

}  // namespace engine
