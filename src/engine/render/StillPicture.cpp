#include "engine/render/StillPicture.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <span>

#include "engine/render/ShaderProgram.h"

namespace engine {
namespace {

// One triangle over the whole viewport, which the scissor cuts to the part painted, copying the picture's
// texel under each pixel as it is.
constexpr const char* CopyVertexShader = R"(#version 300 es
void main() {
  gl_Position = vec4(float((gl_VertexID & 1) * 4 - 1), float((gl_VertexID & 2) * 2 - 1), 0.0, 1.0);
}
)";
constexpr const char* CopyFragmentShader = R"(#version 300 es
precision highp float;
uniform highp sampler2D picture;
uniform ivec2 corner;
out vec4 result;
void main() { result = texelFetch(picture, ivec2(gl_FragCoord.xy) - corner, 0); }
)";

// Worth a picture only when it paints more than the one quad that a copy stands for.
bool WorthKeeping(const DrawList& list, DrawStart start, size_t count) {
  size_t triangles = 0;
  for (const DrawCommand& command : std::span(list.Commands()).subspan(start.Command, count)) {
    if (command.Stencil.Change == StencilState::Write::None) triangles += command.IndexCount / 3;
  }
  return triangles > 2;
}

}  // namespace

StillPicture::~StillPicture() {
  Release();
  glDeleteProgram(_program);
}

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
  float painted = 0;
  for (const float share : _painted) painted += share;
  if (painted < LeastSharePainted * FramesFollowed || !WorthKeeping(list, frame.Start, least)) {
    Release();
    return 0;
  }
  if (frame.Viewport.Width != _viewport.Width || frame.Viewport.Height != _viewport.Height) Release();
  _viewport = frame.Viewport;
  _start = frame.Start;
  _bar = frame.Bar;
  _count = least;
  _drawn = false;
  return _count;
}

void StillPicture::Release() {
  _count = 0;
  _drawn = false;
  if (_framebuffer == 0) return;
  glDeleteFramebuffers(1, &_framebuffer);
  glDeleteTextures(1, &_colour);
  glDeleteRenderbuffers(1, &_stencil);
  _framebuffer = _colour = _stencil = 0;
}

void StillPicture::Into() {
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &_drawBound);
  glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &_readBound);
  if (_framebuffer == 0) {
    glGenFramebuffers(1, &_framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glGenTextures(1, &_colour);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, _colour);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, _viewport.Width, _viewport.Height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _colour, 0);
    glGenRenderbuffers(1, &_stencil);
    glBindRenderbuffer(GL_RENDERBUFFER, _stencil);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, _viewport.Width, _viewport.Height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, _stencil);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
}

void StillPicture::Done() {
  _drawn = true;
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(_drawBound));
  glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(_readBound));
}

// Drawn rather than blitted: a software driver finishes all that the frame has drawn so far before each blit.
void StillPicture::Copy(const PixelRect& area) {
  if (_program == 0) {
    _program = LinkShaders(CopyVertexShader, CopyFragmentShader);
    _corner = glGetUniformLocation(_program, "corner");
    glUseProgram(_program);
    glUniform1i(glGetUniformLocation(_program, "picture"), 0);
  }
  glUseProgram(_program);
  glUniform2i(_corner, _viewport.X, _viewport.Y);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, _colour);
  glEnable(GL_SCISSOR_TEST);
  glScissor(area.X, area.Y, area.Width, area.Height);
  glDisable(GL_BLEND);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glEnable(GL_BLEND);
}

}  // namespace engine
