/*
 * Keeps an offscreen colour texture and stencil that outlive a frame, and copies the colour back
 * with draws that read one texel for each pixel. `Into` makes them on first use or after a change
 * of size and notes which framebuffers were bound; `Done` binds those again, so the two go in
 * pairs, with the copies after `Done`. Both copies go through `Use`, which links their programs
 * when first needed.
 */
#include "engine/render/PictureTarget.h"

#include <GLES3/gl3.h>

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
// The triangles given, in the screen's pixels as the renderer's own shaders take them.
constexpr const char* CopyTrianglesVertexShader = R"(#version 300 es
layout(location = 0) in vec2 position;
uniform vec2 screenSize;
void main() { gl_Position = vec4(position / screenSize * 2.0 - 1.0, 0.0, 1.0); }
)";
// `gl_FragCoord` counts from the framebuffer's corner but the picture starts at its own (0, 0):
// with the viewport at (100, 50), pixel (130, 70) reads texel (30, 20).
constexpr const char* CopyFragmentShader = R"(#version 300 es
precision highp float;
uniform highp sampler2D picture;
uniform ivec2 corner;
out vec4 result;
void main() { result = texelFetch(picture, ivec2(gl_FragCoord.xy) - corner, 0); }
)";

}  // namespace

PictureTarget::~PictureTarget() {
  // The programs don't depend on the picture's size, so they outlive `Release` and go only here;
  // GL ignores a program of 0.
  Release();
  glDeleteProgram(_whole.Program);
  glDeleteProgram(_within.Program);
}

void PictureTarget::Release() {
  if (_framebuffer == 0) return;
  glDeleteFramebuffers(1, &_framebuffer);
  glDeleteTextures(1, &_colour);
  glDeleteRenderbuffers(1, &_stencil);
  _framebuffer = _colour = _stencil = 0;
}

size_t PictureTarget::Bytes() const {
  // Four bytes of colour and one of stencil a pixel.
  return _framebuffer == 0 ? 0 : size_t{5} * static_cast<size_t>(_viewport.Width) * _viewport.Height;
}

void PictureTarget::Into(const PixelRect& viewport) {
  // Compared before `_viewport` is overwritten. A viewport that only moved keeps the picture and
  // what is drawn in it.
  if (viewport.Width != _viewport.Width || viewport.Height != _viewport.Height) Release();
  _viewport = viewport;
  // Asked before the picture's framebuffer is bound below, or `Done` would bind the picture
  // itself.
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

void PictureTarget::Done() const {
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(_drawBound));
  glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(_readBound));
}

// Drawn rather than blitted: a software driver finishes all that the frame has drawn so far before each blit.
void PictureTarget::Copy(const PixelRect& area) {
  Use(_whole, CopyVertexShader, {});
  glEnable(GL_SCISSOR_TEST);
  glScissor(area.X, area.Y, area.Width, area.Height);
  // The picture is already blended, so its texels replace what lies beneath.
  glDisable(GL_BLEND);
  // The vertex numbers alone give the corners (-1, -1), (3, -1) and (-1, 3), which enclose the
  // viewport.
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glEnable(GL_BLEND);
}

void PictureTarget::CopyWithin(Vec2 screenSize, uint32_t firstIndex, uint32_t indexCount) {
  Use(_within, CopyTrianglesVertexShader, screenSize);
  // NOLINTNEXTLINE(performance-no-int-to-ptr): GL asks for it.
  const auto* offset = reinterpret_cast<const void*>(size_t{firstIndex} * sizeof(uint32_t));
  glDisable(GL_BLEND);
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT, offset);
  glEnable(GL_BLEND);
}

void PictureTarget::Use(Copier& copier, const char* vertexShader, Vec2 screenSize) {
  if (copier.Program == 0) {
    copier.Program = LinkShaders(vertexShader, CopyFragmentShader);
    copier.Corner = glGetUniformLocation(copier.Program, "corner");
    copier.ScreenSize = glGetUniformLocation(copier.Program, "screenSize");
    glUseProgram(copier.Program);
    // A sampler's unit stays with its program, so it is set once, after the program is made
    // current.
    glUniform1i(glGetUniformLocation(copier.Program, "picture"), 0);
  }
  glUseProgram(copier.Program);
  glUniform2i(copier.Corner, _viewport.X, _viewport.Y);
  // The whole-viewport shader has no `screenSize`; its location is -1, which GL ignores.
  glUniform2f(copier.ScreenSize, screenSize.X, screenSize.Y);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, _colour);
}

}  // namespace engine
