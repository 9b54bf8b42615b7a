#include "engine/render/StillPicture.h"

#include <algorithm>
#include <span>

namespace engine {
namespace {

// Worth a picture only when it paints more than the one quad that a copy stands for.
bool WorthKeeping(const DrawList& list, DrawStart start, size_t count) {
  size_t triangles = 0;
  for (const DrawCommand& command : std::span(list.Commands()).subspan(start.Command, count)) {
    if (command.Stencil.Change == StencilState::Write::None) triangles += command.IndexCount / 3;
  }
  return triangles > 2;
}

}  // namespace

size_t StillPicture::Follow(const DrawList& list, const Frame& frame) {
  const size_t still = frame.Unchanged > frame.Start.Command ? frame.Unchanged - frame.Start.Command : 0;
  _still[_next] = still;
  _painted[_next] = frame.Painted;
  _next = (_next + 1) % FramesFollowed;
  // A picture of what stood still in each of the last frames is likely to hold for a while; one of less would
  // be drawn again soon, and one of more is drawn when all of them had more.
  const size_t least = *std::ranges::min_element(_still);
  const bool holds = _count > 0 && frame.TexturesKept && still >= _count && frame.Viewport == _viewport &&
                     frame.Start.Command == _start.Command && frame.Start.Index == _start.Index &&
                     frame.Bar == _bar;
  if (holds && least <= _count) return _count;
  if (!MuchPainted() || !WorthKeeping(list, frame.Start, least)) {
    Release();
    return 0;
  }
  _viewport = frame.Viewport;
  _start = frame.Start;
  _bar = frame.Bar;
  _count = least;
  _drawn = false;
  return _count;
}

bool StillPicture::MuchPainted() const {
  float painted = 0;
  for (const float share : _painted) painted += share;
  return painted >= LeastSharePainted * FramesFollowed;
}

void StillPicture::Release() {
  _count = 0;
  _drawn = false;
  _picture.Release();
}

}  // namespace engine
