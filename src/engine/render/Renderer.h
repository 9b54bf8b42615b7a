#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <system_error>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/render/Damage.h"
#include "engine/render/DrawList.h"
#include "engine/render/FrameBuilder.h"
#include "engine/render/GpuTexture.h"
#include "engine/render/Occlusion.h"
#include "engine/render/PaintedParts.h"
#include "engine/render/SentBuffers.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/StencilReach.h"
#include "engine/render/StillPicture.h"

namespace engine {

// Whether the current context draws in software, where every pixel costs the CPU.
bool IsSoftwareDriver();

// Owns the GL objects. Make, use and destroy it while one GL ES 3 context is current.
class Renderer {
 public:
  // Call before making the window.
  static void RequestContextAttributes();

  // With a software driver, textures live in the game's own memory. There one that is out of sight is kept
  // for a few seconds, so that a screen shown again soon needs no loading, but only while all the textures
  // fit in the budget, with the still picture. The fullest screen draws some 48 MiB, and its still
  // picture 2.5; the rest leaves room for a panel or two over it.
  static constexpr size_t DefaultTextureBudget = size_t{64} << 20;

  explicit Renderer(size_t textureBudget = DefaultTextureBudget);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Reads every atlas in the background and uploads one a frame, so that no screen stalls on first showing.
  void PreloadAtlases();

  // What fills the window beside a viewport narrower than it.
  void SetBarColor(Color color) { _barColor = color; }
  // Draws the running scenes, stretching the screen over `viewport`, into a back buffer that still holds the
  // frame drawn `backBufferAge` frames ago (0 when that is not known), and paints only what changed since
  // then. False, having painted nothing, when the frame is the one last drawn: there is then nothing to show.
  bool DrawFrame(const PixelRect& viewport, int backBufferAge = 0);
  // The parts of the window, in its pixels from the bottom left, that the last frame drawn painted: none when
  // it painted the whole window.
  std::span<const PixelRect> PaintedAreas() const { return _paintedAreas; }
  // Makes the next frame paint the whole window.
  void RepaintAll();
  // Blackens the framebuffer and draws the list, stretching the screen over `viewport`.
  void Draw(const DrawList& list, const PixelRect& viewport);
  // What the uploaded textures take, in bytes.
  size_t TextureBytes() const;
  // The draw calls of the last frame drawn.
  int DrawCalls() const { return _drawCalls; }

  // What was last drawn, as RGBA rows from the top. Call before swapping buffers.
  std::vector<uint8_t> ReadPixels() const;
  [[nodiscard]] std::error_code SavePng(const std::filesystem::path& file) const;
  // Draws the running scenes at that size into a PNG file, leaving the screen alone.
  [[nodiscard]] std::error_code Capture(const std::filesystem::path& file, int width, int height);

 private:
  void UploadOnePreloaded();
  struct Repainting {
    bool Any = false;
    // None for the whole window.
    std::vector<PixelRect> Areas;
    // False when a texture was uploaded anew.
    bool TexturesKept = true;
  };

  // Finds where the list's drawing starts and reads the textures from there on.
  DrawStart Prepare(const DrawList& list);
  // Whether the texture, once read, has no transparent texel.
  bool Opaque(const Texture& texture);
  // The copy of `texture`, made now if `make` says so, or none. Those asked for in a frame are remembered,
  // since a frame asks for few, each many times.
  GpuTexture* CopyOf(const Texture& texture, bool make);
  // True when each texture that the list draws with is uploaded as it is now.
  bool TexturesAreCurrent(const DrawList& list, DrawStart start) const;
  Repainting Repaint(const DrawList& list, DrawStart start, const PixelRect& viewport, int backBufferAge);
  // Blackens the framebuffer, or only those areas of it, and draws the list there, in one pass either way,
  // the first `still` commands shown from the still picture.
  void Paint(const DrawList& list, DrawStart start, const PixelRect& viewport,
             std::span<const PixelRect> areas, size_t still);
  void Begin(const DrawList& list, DrawStart start, size_t still);
  void DrawStill(const DrawList& list, DrawStart start, size_t still);
  void ReleaseUnseen();
  void MakeRoomFor(std::span<const DrawCommand> commands);
  void DrawParts(Vec2 screenSize, const PixelRect& scissor);
  // `reach`, in the window's pixels, is where what follows reads the stencil.
  void ClearStencil(Vec2 screenSize, const PixelRect& reach);
  const ShaderProgram& Program(DrawEffect::Kind effect, int textures, bool writesStencil);
  // A command that marks the stencil marks it only within `reach`, boxes in the window's pixels.
  void Execute(const DrawCommand& command, Vec2 screenSize, std::span<const PixelRect> reach);
  void DrawWithin(const DrawCommand& command, Vec2 screenSize, const PixelRect& within);
  void DrawTriangles(const DrawCommand& command);
  void ApplyClip(const PixelRect& clip, Vec2 screenSize, const PixelRect& within) const;

  bool _software;
  size_t _textureBudget;
  double _frameTime = 0;
  int _drawCalls = 0;
  unsigned _vertexArray = 0;
  SentBuffers _buffers;
  // The list's indices, and after them those of the joined calls and, when parts are painted, of the quads
  // that mark them and of the calls cut to them.
  std::vector<uint32_t> _sentIndices;
  // The list's vertices, and after them, when parts are painted, a quad for each and the corners that cutting
  // the calls to them made.
  std::vector<Vertex> _sentVertices;
  DrawCommand _partsQuads;
  // Where the parts' quads end in `_sentVertices`, and then the corners that cutting each call made.
  std::vector<uint32_t> _madeEnds;
  std::map<std::tuple<DrawEffect::Kind, int, bool>, ShaderProgram> _programs;
  std::map<std::string, GpuTexture> _textures;
  // The copies asked for since the frame began, none of them released since.
  std::vector<std::pair<const Texture*, GpuTexture*>> _copies;
  std::vector<std::shared_ptr<const Texture>> _atlases;
  Color _barColor = {0, 0, 0, 1};
  PixelRect _viewport;
  std::vector<PixelRect> _paintedAreas;
  // Where a frame paints: the viewport, or the box around the parts.
  PixelRect _painted;
  bool _inParts = false;
  // Whether the stencil may hold marks of this frame's earlier commands.
  bool _stencilStale = true;
  PaintedParts _parts;
  StencilReach _reach;
  Occluders _occluders;
  FrameBuilder _builder;
  Damage _damage;
  StillPicture _still;
  // What changed in each of the last frames shown, the latest last, and the viewport that they were shown in.
  std::vector<DamagedArea> _changes;
  PixelRect _shownViewport;
  DrawList _frame;
};

}  // namespace engine
