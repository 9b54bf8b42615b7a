/*
 * Finds how many commands at the start of a frame draw the same as before, and replaces them with
 * one copy of a kept picture. `Prepare` runs first: it compares the list with the records of the
 * last frame and of the picture, chooses the count and makes the target. `Draw` then fills the
 * target if it is not yet drawn, and `Copy` blits it to the viewport. Both rely on the count, size
 * and orientation that `Prepare` left.
 */
#include "engine/render/StillLayer.h"

#include <GLES2/gl2ext.h>
#include <GLES3/gl3.h>
#include <SDL.h>

#include <algorithm>
#include <cstring>

namespace engine {
namespace {

// A frame may start inside a command, whose earlier indices then don't count: with FirstIndex 0,
// IndexCount 12 and a start index of 6, only the last 6 are compared.
uint32_t FirstIndexOf(const DrawCommand& command, size_t at, const DrawStart& start) {
  return at == start.Command ? start.Index : command.FirstIndex;
}

// Leaves out the index range, since the same shapes may lie elsewhere in the list's buffers from
// frame to frame; `Agreeing` compares their count and corners itself.
bool SameState(const DrawCommand& a, const DrawCommand& b) {
  return a.TextureCount == b.TextureCount && a.Textures == b.Textures && a.Effect == b.Effect &&
         a.Stencil == b.Stencil && a.Clip == b.Clip && a.ClearsStencil == b.ClearsStencil;
}

// Turns what is drawn upside down, and with it the rule for pixels that lie on an edge, as the driver does
// for a window's own framebuffer; null where the driver cannot.
PFNGLCLIPCONTROLEXTPROC ClipControl() {
  // Looked up once, at the first call, so a GL context must be current by then.
  static const auto control =
      SDL_GL_ExtensionSupported("GL_EXT_clip_control")
          ? reinterpret_cast<PFNGLCLIPCONTROLEXTPROC>(SDL_GL_GetProcAddress("glClipControlEXT"))
          : nullptr;
  return control;
}

bool PaintsColour(const DrawCommand& command) { return command.Stencil.Change == StencilState::Write::None; }

}  // namespace

StillLayer::~StillLayer() { ReleaseTarget(); }

void StillLayer::Forget() {
  _keptCount = 0;
  _kept.Steps.clear();
  _last.Steps.clear();
  ReleaseTarget();
}

void StillLayer::ReleaseTarget() {
  if (_framebuffer == 0) return;
  glDeleteFramebuffers(1, &_framebuffer);
  glDeleteRenderbuffers(2, _buffers);
  _framebuffer = 0;
  _width = _height = 0;
}

void StillLayer::Note(const DrawList& list, const DrawStart& start, const PixelRect& viewport,
                      Record& record) {
  record.Start = start;
  record.Viewport = viewport;
  record.Steps.clear();
  record.Corners.clear();
  const std::vector<DrawCommand>& commands = list.Commands();
  for (size_t at = start.Command; at < commands.size(); ++at) {
    const DrawCommand& command = commands[at];
    const uint32_t first = FirstIndexOf(command, at, start);
    const uint32_t end = command.FirstIndex + command.IndexCount;
    // Only whole commands are recorded: with 4000 corners held, one of 120 would make 4120, so it
    // and all after it are left out.
    if (record.Corners.size() + (end - first) > CornersCompared) break;
    Step& step = record.Steps.emplace_back(Step{command, {}, record.Corners.size()});
    step.Command.FirstIndex = first;
    step.Command.IndexCount = end - first;
    // The same texture pointer can show a new picture, which only its version tells.
    for (int slot = 0; slot < command.TextureCount; ++slot)
      step.Versions[slot] = command.Textures[slot]->Version;
    for (uint32_t index = first; index < end; ++index)
      record.Corners.push_back(list.Vertices()[list.Indices()[index]]);
  }
}

size_t StillLayer::Agreeing(const DrawList& list, const DrawStart& start, const PixelRect& viewport,
                            const Record& record) {
  // With another start or viewport the same vertices would land elsewhere, so nothing agrees.
  if (record.Start.Command != start.Command || record.Start.Index != start.Index ||
      record.Viewport != viewport)
    return 0;
  const std::vector<DrawCommand>& commands = list.Commands();
  size_t agreeing = 0;
  for (const Step& step : record.Steps) {
    const size_t at = start.Command + agreeing;
    if (at >= commands.size()) break;
    const DrawCommand& command = commands[at];
    const uint32_t first = FirstIndexOf(command, at, start);
    if (!SameState(command, step.Command) ||
        command.FirstIndex + command.IndexCount - first != step.Command.IndexCount)
      break;
    bool same = true;
    for (int slot = 0; slot < command.TextureCount && same; ++slot)
      same = command.Textures[slot]->Version == step.Versions[slot];
    for (uint32_t i = 0; i < step.Command.IndexCount && same; ++i) {
      const Vertex& now = list.Vertices()[list.Indices()[first + i]];
      // Compared bytewise: values that are equal but stored differently, such as 0 and -0, count
      // as a change, which costs only a redraw.
      same = std::memcmp(&now, &record.Corners[step.FirstCorner + i], sizeof(Vertex)) == 0;
    }
    if (!same) break;
    ++agreeing;
  }
  return agreeing;
}

size_t StillLayer::Prepare(const DrawList& list, const DrawStart& start, const PixelRect& viewport) {
  const size_t still = Agreeing(list, start, viewport, _last);
  // Counts the frames in a row with an unchanged length: after lengths 3, 5, 5 it is 1, which is
  // enough for a picture.
  _steadyFrames = still == _lastStill ? _steadyFrames + 1 : 0;
  _lastStill = still;
  GLint target = 0;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
  // Framebuffer 0 is the window's own; others are drawn the usual way up.
  const bool upsideDown = target == 0 && ClipControl();
  const bool keptHolds =
      _keptCount > 0 && upsideDown == _upsideDown && Agreeing(list, start, viewport, _kept) == _keptCount;
  size_t shown = 0;
  // When more stands still than the picture covers, it is given up, and a longer one is made once
  // the new length is steady.
  if (keptHolds && still <= _keptCount) {
    shown = _keptCount;
  } else {
    // Worth a picture of its own only when it paints more than the one quad that a copy replaces.
    size_t triangles = 0;
    for (const Step& step : std::span(_last.Steps).first(still)) {
      if (PaintsColour(step.Command)) triangles += step.Command.IndexCount / 3;
    }
    // Nor while the part that stands still keeps changing its length: what changes every few frames is
    // cheaper drawn as it is.
    if (triangles > 2 && _steadyFrames >= SteadyFramesNeeded) {
      _kept = _last;
      // The corners of the steps cut off stay behind, which is harmless: each step finds its own
      // by `FirstCorner`.
      _kept.Steps.resize(still);
      _keptCount = still;
      _upsideDown = upsideDown;
      _drawn = false;
      MakeTarget(viewport.Width, viewport.Height);
      shown = still;
    } else {
      _keptCount = 0;
    }
  }
  // Last, because the comparison and the copy into `_kept` above need the former frame's record.
  Note(list, start, viewport, _last);
  return shown;
}

void StillLayer::Draw(const DrawInto& draw) {
  if (_drawn || _keptCount == 0) return;
  _drawn = true;
  GLint target = 0;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
  // Clip control is global state, so it goes back to GL's default right after drawing, or all
  // later draws would be flipped.
  if (_upsideDown) ClipControl()(GL_UPPER_LEFT_EXT, GL_NEGATIVE_ONE_TO_ONE_EXT);
  draw(_keptCount, _upsideDown);
  if (_upsideDown) ClipControl()(GL_LOWER_LEFT_EXT, GL_NEGATIVE_ONE_TO_ONE_EXT);
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));
}

void StillLayer::MakeTarget(int width, int height) {
  // A target of the same size is reused; its old content is replaced because `Prepare` has cleared
  // `_drawn`.
  if (_framebuffer != 0 && width == _width && height == _height) return;
  ReleaseTarget();
  _width = width;
  _height = height;
  glGenFramebuffers(1, &_framebuffer);
  glGenRenderbuffers(2, _buffers);
  GLint target = 0;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
  const auto attach = [=](GLuint buffer, GLenum format, GLenum attachment) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorage(GL_RENDERBUFFER, format, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
  };
  attach(_buffers[0], GL_RGBA8, GL_COLOR_ATTACHMENT0);
  attach(_buffers[1], GL_STENCIL_INDEX8, GL_STENCIL_ATTACHMENT);
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));
}

void StillLayer::Copy(const PixelRect& viewport) const {
  GLint target = 0;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer);
  // The scissor would clip the blit too. It is turned on again afterwards whatever it was before,
  // so callers must expect it on.
  glDisable(GL_SCISSOR_TEST);
  // Swapped source rows turn the picture back: at a height of 720 it reads from 720 down to 0.
  glBlitFramebuffer(0, _upsideDown ? _height : 0, _width, _upsideDown ? 0 : _height, viewport.X, viewport.Y,
                    viewport.X + _width, viewport.Y + _height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glEnable(GL_SCISSOR_TEST);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(target));
}

}  // namespace engine
