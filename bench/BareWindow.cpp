// The yardstick for the game's launch time and memory: a window that shows nothing until it is told to quit.
// With --loop it clears and swaps 60 times a second instead, the least that a game drawn in every frame
// costs.

#include <GLES3/gl3.h>
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <thread>

namespace {

bool Quitting() {
  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (event.type == SDL_QUIT) return true;
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  const bool loop = argc > 1 && std::string_view(argv[1]) == "--loop";
  SDL_Init(SDL_INIT_VIDEO);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_Window* window = SDL_CreateWindow("Bare", 0, 0, 540, 960, SDL_WINDOW_OPENGL);
  if (!window || !SDL_GL_CreateContext(window)) {
    std::fprintf(stderr, "bare-window: %s\n", SDL_GetError());
    return EXIT_FAILURE;
  }
  glClear(GL_COLOR_BUFFER_BIT);
  SDL_GL_SwapWindow(window);
  std::puts("ready");
  std::fflush(stdout);
  if (!loop) {
    SDL_Event event{};
    while (event.type != SDL_QUIT) SDL_WaitEvent(&event);
    return EXIT_SUCCESS;
  }
  const std::chrono::nanoseconds period{1'000'000'000 / 60};
  auto due = std::chrono::steady_clock::now();
  while (!Quitting()) {
    glClear(GL_COLOR_BUFFER_BIT);
    SDL_GL_SwapWindow(window);
    due = std::max(due + period, std::chrono::steady_clock::now() - period);
    std::this_thread::sleep_until(due);
  }
}
