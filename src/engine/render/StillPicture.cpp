#include "engine/render/StillPicture.h"

#include <GLES3/gl3.h>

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

StillPicture::~StillPicture() { Release(); }

size_t StillPicture::Follow(const DrawList& list, const Frame& frame) {
  const size_t still = frame.Unchanged > frame.Start.Command ? frame.Unchanged - frame.Start.Command : 0;
  _recent[_next] = still;
  _next = (_next + 1) % _recent.size();
  // What stood still in each of the last frames: a picture of less would be drawn again soon, and one of more
  // is drawn when all of them had more.
  const size_t least = *std::ranges::min_element(_recent);
  const bool holds = _count > 0 && frame.TexturesKept && still >= _count && frame.Viewport == _viewport &&
                     frame.Start.Command == _start.Command && frame.Start.Index == _start.Index &&
                     frame.Bar == _bar;
  if (holds && least <= _count) return _count;
  const size_t count = holds ? least : std::min(still, least);
  if (!WorthKeeping(list, frame.Start, count)) {
    Release();
    return 0;
  }
  if (frame.Viewport.Width != _viewport.Width || frame.Viewport.Height != _viewport.Height) Release();
  _viewport = frame.Viewport;
  _start = frame.Start;
  _bar = frame.Bar;
  _count = count;
  _drawn = false;
  return _count;
}

void StillPicture::Release() {
  _count = 0;
  _drawn = false;
  if (_framebuffer == 0) return;
  glDeleteFramebuffers(1, &_framebuffer);
  glDeleteRenderbuffers(2, _buffers);
  _framebuffer = 0;
}

void StillPicture::Into() {
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &_drawBound);
  glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &_readBound);
  if (_framebuffer == 0) {
    glGenFramebuffers(1, &_framebuffer);
    glGenRenderbuffers(2, _buffers);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    const auto attach = [this](GLuint buffer, GLenum format, GLenum attachment) {
      glBindRenderbuffer(GL_RENDERBUFFER, buffer);
      glRenderbufferStorage(GL_RENDERBUFFER, format, _viewport.Width, _viewport.Height);
      glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    attach(_buffers[0], GL_RGBA8, GL_COLOR_ATTACHMENT0);
    attach(_buffers[1], GL_STENCIL_INDEX8, GL_STENCIL_ATTACHMENT);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
}

void StillPicture::Done() {
  _drawn = true;
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(_drawBound));
  glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(_readBound));
}

void StillPicture::Copy(const PixelRect& area) const {
  GLint readBound = 0;
  glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &readBound);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer);
  glEnable(GL_SCISSOR_TEST);
  glScissor(area.X, area.Y, area.Width, area.Height);
  const int left = area.X - _viewport.X, bottom = area.Y - _viewport.Y;
  glBlitFramebuffer(left, bottom, left + area.Width, bottom + area.Height, area.X, area.Y,
                    area.X + area.Width, area.Y + area.Height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(readBound));
}

}  // namespace engine
