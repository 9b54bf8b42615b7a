#include "engine/render/Renderer.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numeric>
#include <string_view>
#include <unordered_set>

#include "engine/platform/Files.h"
#include "engine/render/Occlusion.h"
#include "engine/render/PaintedParts.h"
#include "engine/render/Regrouping.h"
#include "engine/render/StencilReach.h"
#include "engine/render/Surface.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

// How long a software driver keeps a texture that is not drawn.
constexpr double UnseenSecondsKept = 5;
// The most frames back that a back buffer's picture is painted up to date from.
constexpr size_t ChangesKept = 4;
// Past these, the whole window is painted. Fewer parts join more of what did not change, and each part's
// edges add to the blocks of pixels that a call cut to it shades.
constexpr size_t MostAreasPainted = 64;
constexpr float LargestSharePainted = 0.75f;

const void* BufferOffset(size_t bytes) {
  return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr): GL asks for it.
}

void DescribeAttribute(GLuint index, GLint count, GLenum type, bool normalized, size_t offset) {
  glEnableVertexAttribArray(index);
  glVertexAttribPointer(index, count, type, normalized, sizeof(Vertex), BufferOffset(offset));
}

// What share of the viewport a frame paints: all of it when no areas are given.
float PaintedShare(bool any, std::span<const PixelRect> areas, const PixelRect& viewport) {
  if (!any) return 0;
  if (areas.empty()) return 1;
  float pixels = 0;
  for (const PixelRect& area : areas)
    pixels += static_cast<float>(area.Width) * static_cast<float>(area.Height);
  return pixels / (static_cast<float>(viewport.Width) * static_cast<float>(viewport.Height));
}

void ApplyStencil(const StencilState& stencil) {
  static constexpr GLenum Operations[] = {GL_KEEP, GL_REPLACE, GL_INCR, GL_DECR};
  const bool paints = stencil.Change == StencilState::Write::None;
  (paints && stencil.TestedBits == 0 ? glDisable : glEnable)(GL_STENCIL_TEST);
  glStencilFunc(GL_EQUAL, stencil.Reference, stencil.TestedBits);
  glStencilOp(GL_KEEP, GL_KEEP, Operations[static_cast<int>(stencil.Change)]);
  glColorMask(paints, paints, paints, paints);
}

// Has what is drawn next also clear the stencil wherever it draws.
void ClearStencilAlong() {
  glEnable(GL_STENCIL_TEST);
  glStencilFunc(GL_ALWAYS, 0, 0xFF);
  glStencilOp(GL_REPLACE, GL_REPLACE, GL_REPLACE);
}

}  // namespace

bool IsSoftwareDriver() {
  const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  return name && std::string_view(name).starts_with("llvmpipe");
}

void Renderer::RequestContextAttributes() {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr bits : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
    SDL_GL_SetAttribute(bits, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

Renderer::Renderer(size_t textureBudget) : _software(IsSoftwareDriver()), _textureBudget(textureBudget) {
  // Not left to the first load, which happens on several threads at once.
  IMG_Init(IMG_INIT_PNG);
  glGenVertexArrays(1, &_vertexArray);
  glBindVertexArray(_vertexArray);
  _buffers.Bind();
  DescribeAttribute(0, 2, GL_FLOAT, false, offsetof(Vertex, X));
  DescribeAttribute(1, 2, GL_FLOAT, false, offsetof(Vertex, U));
  DescribeAttribute(2, 4, GL_UNSIGNED_BYTE, true, offsetof(Vertex, Tint));
  DescribeAttribute(3, 4, GL_UNSIGNED_BYTE, false, offsetof(Vertex, Slot));
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // A software driver pays for every bound texture at every pixel, and little for a draw call.
  if (_software) _frame.TextureSlots = 1;
}

Renderer::~Renderer() { glDeleteVertexArrays(1, &_vertexArray); }

void Renderer::PreloadAtlases() {
  // A software driver keeps textures in the game's own memory, so there only those that are seen are held.
  if (_software) return;
  _atlases = Sprite::Atlases();
  for (const auto& atlas : _atlases) _textures[atlas->Key].Prefetch(*atlas);
}

void Renderer::UploadOnePreloaded() {
  for (const auto& atlas : _atlases) {
    if (GpuTexture& texture = _textures[atlas->Key]; texture.Fetched()) return texture.Bind(*atlas);
  }
}

void Renderer::ReleaseUnseen() {
  _copies.clear();
  std::erase_if(_textures, [this](const auto& entry) {
    return _frameTime - entry.second.LastDrawn > UnseenSecondsKept;
  });
}

// Done before anything new is read, so that the textures of the last screen and of the next are not held at
// once.
void Renderer::MakeRoomFor(std::span<const DrawCommand> commands) {
  std::unordered_set<std::string_view> drawn;
  size_t bytes = 0;
  // Most commands draw with the texture of the one before.
  const Texture* last = nullptr;
  for (const DrawCommand& command : commands) {
    for (const Texture* texture : std::span(command.Textures).first(command.TextureCount)) {
      if (texture == last) continue;
      last = texture;
      if (!drawn.insert(texture->Key).second) continue;
      const auto found = _textures.find(texture->Key);
      bytes += found != _textures.end() && found->second.Bytes() > 0 ? found->second.Bytes()
                                                                     : GpuTexture::BytesFor(*texture);
    }
  }
  for (const auto& [key, texture] : _textures) {
    if (!drawn.contains(key)) bytes += texture.Bytes();
  }
  // The still picture counts too.
  if (bytes + _still.Bytes() <= _textureBudget) return;
  _copies.clear();
  std::erase_if(_textures, [&](const auto& entry) { return !drawn.contains(entry.first); });
}

size_t Renderer::TextureBytes() const {
  return std::accumulate(_textures.begin(), _textures.end(), size_t{0},
                         [](size_t sum, const auto& entry) { return sum + entry.second.Bytes(); });
}

GpuTexture* Renderer::CopyOf(const Texture& texture, bool make) {
  for (const auto& [source, copy] : _copies) {
    if (source == &texture) return copy;
  }
  GpuTexture* copy = nullptr;
  if (make) {
    copy = &_textures[texture.Key];
  } else if (const auto found = _textures.find(texture.Key); found != _textures.end()) {
    copy = &found->second;
  }
  if (copy) _copies.emplace_back(&texture, copy);
  return copy;
}

bool Renderer::DrawFrame(const PixelRect& viewport, int backBufferAge) {
  _frameTime = Time::RealSeconds();
  // A picture that the last frame drew may be gone, and another made in its place.
  _copies.clear();
  UploadOnePreloaded();
  _builder.Build(_frame);
  const DrawStart start = Prepare(_frame);
  const Repainting repaint = Repaint(_frame, start, viewport, backBufferAge);
  const size_t still = _still.Follow(_frame, {.Start = start,
                                              .Viewport = viewport,
                                              .Bar = _barColor,
                                              .Unchanged = _damage.Unchanged(),
                                              .TexturesKept = repaint.TexturesKept,
                                              .Painted = PaintedShare(repaint.Any, repaint.Areas, viewport)});
  if (repaint.Any) {
    Paint(_frame, start, viewport, repaint.Areas, still);
    _paintedAreas = repaint.Areas;
  }
  if (_software) ReleaseUnseen();
  return repaint.Any;
}

void Renderer::RepaintAll() {
  _damage.Forget();
  _changes.clear();
}

void Renderer::Draw(const DrawList& list, const PixelRect& viewport) {
  _copies.clear();
  Paint(list, Prepare(list), viewport, {}, 0);
}

bool Renderer::Opaque(const Texture& texture) {
  const GpuTexture* copy = CopyOf(texture, false);
  return copy && copy->Opaque();
}

DrawStart Renderer::Prepare(const DrawList& list) {
  // What a later quad hides is left out, and its textures are neither read nor kept for it. The corners
  // asked about mostly share their texture with the one before.
  const Texture* asked = nullptr;
  bool opaque = false;
  const DrawStart start = FirstShown(list, [&](const Texture& texture) {
    if (&texture != asked) {
      asked = &texture;
      opaque = Opaque(texture);
    }
    return opaque;
  });
  const std::span shown = std::span(list.Commands()).subspan(start.Command);
  if (_software) MakeRoomFor(shown);
  for (const DrawCommand& command : shown) {
    for (const Texture* texture : std::span(command.Textures).first(command.TextureCount)) {
      GpuTexture& copy = *CopyOf(*texture, true);
      copy.Prefetch(*texture);
      // Seen, whether or not its part of the picture is painted again.
      copy.LastDrawn = _frameTime;
    }
  }
  // So is what marks the stencil beneath, though a frame painted in parts may need none of its marks: were
  // its texture let go, taking it up again would paint the whole window.
  for (const DrawCommand& hidden : std::span(list.Commands()).first(start.Command)) {
    if (KeepsStencil(hidden)) continue;
    for (const Texture* texture : std::span(hidden.Textures).first(hidden.TextureCount)) {
      if (GpuTexture* copy = CopyOf(*texture, false)) copy->LastDrawn = _frameTime;
    }
  }
  return start;
}

// A texture that is uploaded for the first time, or again after it changed, changes whatever shows it.
bool Renderer::TexturesAreCurrent(const DrawList& list, DrawStart start) const {
  const std::span commands(list.Commands());
  for (size_t i = 0; i < commands.size(); ++i) {
    const DrawCommand& command = commands[i];
    if (i < start.Command && KeepsStencil(command)) continue;
    for (const Texture* texture : std::span(command.Textures).first(command.TextureCount)) {
      const auto found = _textures.find(texture->Key);
      if (found == _textures.end() || !found->second.IsCurrent(*texture)) return false;
    }
  }
  return true;
}

// Paints nothing when the back buffer holds this very frame already, and the whole window when what it holds
// is not known.
Renderer::Repainting Renderer::Repaint(const DrawList& list, DrawStart start, const PixelRect& viewport,
                                       int backBufferAge) {
  DamagedArea changed =
      _damage.Compare(list, start, viewport, [this](const Texture& texture) { return Opaque(texture); });
  const bool texturesKept = TexturesAreCurrent(list, start);
  if (!texturesKept || viewport != _shownViewport) {
    changed = {};
    changed.Add({{0, 0}, list.ScreenSize()});
  }
  if (viewport != _shownViewport) _changes.clear();
  _shownViewport = viewport;
  if (changed.Empty()) return {.TexturesKept = texturesKept};
  _changes.push_back(changed);
  if (_changes.size() > ChangesKept) _changes.erase(_changes.begin());
  const auto age = static_cast<size_t>(backBufferAge);
  if (age == 0 || age > _changes.size()) return {.Any = true, .TexturesKept = texturesKept};
  DamagedArea stale;
  for (const DamagedArea& change : std::span(_changes).last(age)) stale.Add(change);
  stale.Settle(MostAreasPainted);
  Repainting repaint{.Any = true, .TexturesKept = texturesKept};
  float painted = 0;
  for (const Rect& rect : stale.Rectangles()) {
    repaint.Areas.push_back(ToWindow(rect, list.ScreenSize(), viewport));
    painted += rect.Width() * rect.Height();
  }
  if (painted > LargestSharePainted * list.ScreenSize().X * list.ScreenSize().Y) repaint.Areas.clear();
  return repaint;
}

void Renderer::Paint(const DrawList& list, DrawStart start, const PixelRect& viewport,
                     std::span<const PixelRect> areas, size_t still) {
  _viewport = viewport;
  glViewport(viewport.X, viewport.Y, viewport.Width, viewport.Height);
  // Another renderer on the same context may have bound its own.
  glBindVertexArray(_vertexArray);
  _sentIndices.assign(list.Indices().begin(), list.Indices().end());
  _drawCalls = 0;
  _inParts = !areas.empty();
  if (_inParts) _parts.Find(list, viewport, areas);
  const std::span commands(list.Commands());
  std::vector<DrawCommand> shown;
  for (size_t i = start.Command + still; i < commands.size(); ++i) {
    DrawCommand command = commands[i];
    if (i == start.Command) {
      command.IndexCount -= start.Index - command.FirstIndex;
      command.FirstIndex = start.Index;
    }
    if (!_inParts) {
      shown.push_back(command);
    } else if (const std::optional<DrawCommand> part = _parts.Reaching(command, i)) {
      shown.push_back(*part);
    }
  }
  std::vector<DrawCommand> calls = Regroup(list, shown, _sentIndices);
  _sentVertices.assign(list.Vertices().begin(), list.Vertices().end());
  _occluders.Find(calls, _sentVertices, _sentIndices, list.ScreenSize(), viewport,
                  [this](const Texture& texture) { return Opaque(texture); });
  if (_inParts) {
    _partsQuads = _parts.AddQuads(_barColor, _sentVertices, _sentIndices);
    _madeEnds.assign(1, static_cast<uint32_t>(_sentVertices.size()));
    // Nothing is then drawn outside the parts, so the stencil is read only within them, and what marks it
    // is cut to them too. A call that clears the stencil still clears it when none of its triangles is left.
    for (DrawCommand& call : calls) {
      call = _parts.Clip(call, _sentVertices, _sentIndices);
      _madeEnds.push_back(static_cast<uint32_t>(_sentVertices.size()));
    }
  } else {
    _madeEnds.clear();
  }
  _occluders.Hide(calls, _sentVertices, _sentIndices);
  // A texture is uploaded even where all that it draws is hidden, or it would count as new in every frame.
  for (const DrawCommand& call : calls) {
    if (call.IndexCount > 0) continue;
    for (int slot = 0; slot < call.TextureCount; ++slot)
      CopyOf(*call.Textures[slot], true)->Bind(*call.Textures[slot]);
  }
  // What lies hidden beneath, and the commands that the still picture stands for, mark the stencil first.
  std::vector<DrawCommand> marks;
  for (size_t i = 0; i < std::min(start.Command + still, commands.size()); ++i) {
    if (!KeepsStencil(commands[i])) marks.push_back(commands[i]);
  }
  const size_t marked = marks.size();
  marks.insert(marks.end(), calls.begin(), calls.end());
  // In parts, a mark is needed only where a later call reads it.
  if (_inParts) _reach.Find(marks, _sentVertices, _sentIndices, list.ScreenSize(), viewport);
  _buffers.Send(list, _sentVertices, _madeEnds, _sentIndices,
                commands.first(std::min(start.Command + still, commands.size())), calls,
                _inParts ? &_partsQuads : nullptr);
  Begin(list, start, still);
  for (size_t i = 0; i < marks.size(); ++i) {
    const DrawCommand& call = marks[i];
    const std::span<const PixelRect> reach = _inParts ? _reach.Of(i) : std::span(&_viewport, 1);
    if (i < marked ? call.Stencil.Change != StencilState::Write::None : call.IndexCount > 0) {
      Execute(call, list.ScreenSize(), reach);
    } else if (call.ClearsStencil) {
      ClearStencil(list.ScreenSize(), Spanning(reach));
    }
  }
}

// Blackens the parts painted, or the whole framebuffer, and puts back there the still picture of the first
// `still` commands shown. Either clears the stencil where it draws, which a clear would take another pass
// for.
void Renderer::Begin(const DrawList& list, DrawStart start, size_t still) {
  if (still > 0 && !_still.Drawn()) DrawStill(list, start, still);
  _painted = _inParts ? _parts.Box() : _viewport;
  ApplyStencil({});
  glStencilMask(0xFF);
  glClearColor(_barColor.R, _barColor.G, _barColor.B, 1);
  _stencilStale = false;
  if (!_inParts && still == 0) {
    glDisable(GL_SCISSOR_TEST);
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    return;
  }
  ClearStencilAlong();
  if (still == 0) {
    DrawParts(list.ScreenSize(), _painted);
  } else {
    // Within the parts, the copy is drawn under the same quads that blacken them.
    glEnable(GL_SCISSOR_TEST);
    glScissor(_painted.X, _painted.Y, _painted.Width, _painted.Height);
    if (_inParts) {
      DrawCommand quads = _partsQuads;
      quads.FirstIndex = _buffers.PlacedIndex(quads.FirstIndex);
      _still.CopyWithin(list.ScreenSize(), quads);
    } else {
      _still.Copy(_painted);
    }
    ++_drawCalls;
  }
  ApplyStencil({});
}

// Draws the first `still` commands shown into the still picture, as the whole window would have them.
void Renderer::DrawStill(const DrawList& list, DrawStart start, size_t still) {
  const PixelRect viewport = _viewport;
  const bool inParts = _inParts;
  _still.Into();
  _inParts = false;
  _viewport = _painted = {0, 0, viewport.Width, viewport.Height};
  glViewport(0, 0, viewport.Width, viewport.Height);
  glDisable(GL_SCISSOR_TEST);
  ApplyStencil({});
  glStencilMask(0xFF);
  glClearColor(_barColor.R, _barColor.G, _barColor.B, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  _stencilStale = false;
  glEnable(GL_SCISSOR_TEST);
  const std::span commands(list.Commands());
  for (const DrawCommand& hidden : commands.first(std::min(start.Command, commands.size()))) {
    if (hidden.Stencil.Change != StencilState::Write::None) {
      Execute(hidden, list.ScreenSize(), std::span(&_painted, 1));
    } else if (hidden.ClearsStencil) {
      ClearStencil(list.ScreenSize(), _painted);
    }
  }
  DrawCommand first = commands[start.Command];
  first.IndexCount -= start.Index - first.FirstIndex;
  first.FirstIndex = start.Index;
  Execute(first, list.ScreenSize(), std::span(&_painted, 1));
  for (const DrawCommand& command : commands.subspan(start.Command + 1, still - 1))
    Execute(command, list.ScreenSize(), std::span(&_painted, 1));
  _still.Done();
  _inParts = inParts;
  _viewport = viewport;
  glViewport(viewport.X, viewport.Y, viewport.Width, viewport.Height);
}

// A driver clears under a scissor by drawing, so one call blackens all the parts, or clears their stencil,
// where a clear for each would take as many.
void Renderer::DrawParts(Vec2 screenSize, const PixelRect& scissor) {
  glEnable(GL_SCISSOR_TEST);
  glScissor(scissor.X, scissor.Y, scissor.Width, scissor.Height);
  const float texelSize[2] = {1, 1};
  Program(DrawEffect::Kind::None, 1, false).Use(_partsQuads, texelSize, screenSize.X, screenSize.Y);
  DrawTriangles(_partsQuads);
}

// Only what is painted reads the stencil, so only there is it cleared, and only when something marked it:
// within `reach` (in the window's pixels), where what follows reads it.
void Renderer::ClearStencil(Vec2 screenSize, const PixelRect& reach) {
  if (!_stencilStale) return;
  const PixelRect cleared = Overlap(_painted, reach);
  if (cleared.Width <= 0 || cleared.Height <= 0) return;
  // The rest of what is painted is still to be cleared.
  _stencilStale = cleared != _painted;
  if (!_inParts) {
    glScissor(cleared.X, cleared.Y, cleared.Width, cleared.Height);
    glClear(GL_STENCIL_BUFFER_BIT);
    return;
  }
  ClearStencilAlong();
  glColorMask(false, false, false, false);
  DrawParts(screenSize, cleared);
  glColorMask(true, true, true, true);
}

void Renderer::Execute(const DrawCommand& command, Vec2 screenSize, std::span<const PixelRect> reach) {
  if (command.ClearsStencil) ClearStencil(screenSize, Spanning(reach));
  // A mark is made only where something reads it. Marking a pixel again replaces it with the same, but
  // counting up or down would count twice.
  if (command.Stencil.Change == StencilState::Write::None) {
    DrawWithin(command, screenSize, _painted);
  } else if (command.Stencil.Change == StencilState::Write::Replace) {
    for (const PixelRect& box : reach) DrawWithin(command, screenSize, Overlap(_painted, box));
  } else {
    DrawWithin(command, screenSize, Overlap(_painted, Spanning(reach)));
  }
}

void Renderer::DrawWithin(const DrawCommand& command, Vec2 screenSize, const PixelRect& within) {
  if (within.Width <= 0 || within.Height <= 0) return;
  const bool writesStencil = command.Stencil.Change != StencilState::Write::None;
  if (writesStencil) _stencilStale = true;
  ApplyClip(command.Clip, screenSize, within);
  ApplyStencil(command.Stencil);

  float texelSizes[DrawCommand::MaxTextures][2] = {};
  for (int slot = 0; slot < command.TextureCount; ++slot) {
    glActiveTexture(GL_TEXTURE0 + slot);
    GpuTexture& texture = *CopyOf(*command.Textures[slot], true);
    texture.Bind(*command.Textures[slot]);
    texture.LastDrawn = _frameTime;
    texelSizes[slot][0] = 1 / static_cast<float>(texture.Width());
    texelSizes[slot][1] = 1 / static_cast<float>(texture.Height());
  }

  const int textures = std::max(command.TextureCount, 1);
  const DrawEffect::Kind effect = command.Effect.Type;
  const ShaderProgram& program = Program(effect, textures, writesStencil);
  program.Use(command, texelSizes[0], screenSize.X, screenSize.Y);
  DrawTriangles(command);
}

const ShaderProgram& Renderer::Program(DrawEffect::Kind effect, int textures, bool writesStencil) {
  return _programs.try_emplace({effect, textures, writesStencil}, effect, textures, writesStencil)
      .first->second;
}

void Renderer::DrawTriangles(const DrawCommand& command) {
  ++_drawCalls;
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(command.IndexCount), GL_UNSIGNED_INT,
                 BufferOffset(_buffers.PlacedIndex(command.FirstIndex) * sizeof(uint32_t)));
}

void Renderer::ApplyClip(const PixelRect& clip, Vec2 screenSize, const PixelRect& within) const {
  const auto stretch = [](int pixels, int to, float from) {
    return static_cast<int>(std::lround(static_cast<float>(pixels * to) / from));
  };
  const int left = _viewport.X + stretch(clip.X, _viewport.Width, screenSize.X),
            bottom = _viewport.Y + stretch(clip.Y, _viewport.Height, screenSize.Y);
  const PixelRect scissor = Overlap({left, bottom, stretch(clip.Width, _viewport.Width, screenSize.X),
                                     stretch(clip.Height, _viewport.Height, screenSize.Y)},
                                    within);
  glScissor(scissor.X, scissor.Y, scissor.Width, scissor.Height);
}

std::vector<uint8_t> Renderer::ReadPixels() const {
  const ptrdiff_t rowBytes = ptrdiff_t{_viewport.Width} * 4;
  std::vector<uint8_t> pixels(rowBytes * _viewport.Height);
  glReadPixels(_viewport.X, _viewport.Y, _viewport.Width, _viewport.Height, GL_RGBA, GL_UNSIGNED_BYTE,
               pixels.data());
  for (int row = 0; row < _viewport.Height / 2; ++row) {
    const auto upper = pixels.begin() + row * rowBytes;
    std::swap_ranges(upper, upper + rowBytes, pixels.end() - (row + 1) * rowBytes);
  }
  return pixels;
}

std::error_code Renderer::Capture(const std::filesystem::path& file, int width, int height) {
  GLuint framebuffer = 0, buffers[2] = {};
  glGenFramebuffers(1, &framebuffer);
  glGenRenderbuffers(2, buffers);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  const auto attach = [=](GLuint buffer, GLenum format, GLenum attachment) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorage(GL_RENDERBUFFER, format, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
  };
  attach(buffers[0], GL_RGB8, GL_COLOR_ATTACHMENT0);
  attach(buffers[1], GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT);
  std::error_code error = std::make_error_code(std::errc::not_supported);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) {
    _builder.Build(_frame);
    Draw(_frame, {0, 0, width, height});
    error = SavePng(file);
  }
  glDeleteFramebuffers(1, &framebuffer);
  glDeleteRenderbuffers(2, buffers);
  return error;
}

std::error_code Renderer::SavePng(const std::filesystem::path& file) const {
  std::vector<uint8_t> pixels = ReadPixels();
  const Surface picture(SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), _viewport.Width, _viewport.Height,
                                                           32, _viewport.Width * 4, SDL_PIXELFORMAT_RGBA32));
  // Encoded in memory, so that the file appears whole or not at all. No PNG is twice its raw pixels.
  std::string png(pixels.size() * 2 + 1024, '\0');
  SDL_RWops* stream = SDL_RWFromMem(png.data(), static_cast<int>(png.size()));
  const bool encoded = picture && IMG_SavePNG_RW(picture.get(), stream, 0) == 0;
  png.resize(SDL_RWtell(stream));
  SDL_RWclose(stream);
  return encoded ? WriteFile(file, png) : std::make_error_code(std::errc::io_error);
}

}  // namespace engine
