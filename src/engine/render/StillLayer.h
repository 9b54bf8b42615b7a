#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Occlusion.h"

namespace engine {

// The beginning of a frame that stood still since the frame before, drawn once into a picture of the
// viewport's size and put back with one copy for as long as it stays the same: a backdrop and its layers cost
// one screen of pixels, not one for each layer. The commands it stands for are compared with the vertices
// that they draw, so a change anywhere in them, or a camera that moves, has them drawn as they are again.
class StillLayer {
 public:
  // Draws the commands from the start into the bound framebuffer, as the screen would have them, or upside
  // down.
  using DrawInto = std::function<void(size_t commandCount, bool upsideDown)>;

  // The most corners of triangles that are compared each frame; what begins beyond them is drawn as it is.
  static constexpr size_t CornersCompared = 4096;
  // How many frames the part that stands still keeps its length before a picture is drawn of it.
  static constexpr int SteadyFramesNeeded = 1;

  StillLayer() = default;
  ~StillLayer();
  StillLayer(const StillLayer&) = delete;
  StillLayer& operator=(const StillLayer&) = delete;

  // How many commands from `start` the kept picture stands for this frame, 0 if it stands for none.
  size_t Prepare(const DrawList& list, const DrawStart& start, const PixelRect& viewport);
  // Puts into the kept picture, with `draw`, the commands that it stands for if it does not hold them yet.
  // Call after `Prepare`, with the list's vertices and indices where `draw` finds them.
  void Draw(const DrawInto& draw);
  // Copies the kept picture over the viewport of the framebuffer that is bound for drawing.
  void Copy(const PixelRect& viewport) const;
  // Forgets the picture, as when the colour that it was drawn over has changed.
  void Forget();

 private:
  // What one command drew, with the version of each of its textures.
  struct Step {
    DrawCommand Command;
    std::array<int, DrawCommand::MaxTextures> Versions{};
    size_t FirstCorner = 0;
  };
  struct Record {
    DrawStart Start;
    PixelRect Viewport;
    std::vector<Step> Steps;
    std::vector<Vertex> Corners;
  };

  static void Note(const DrawList& list, const DrawStart& start, const PixelRect& viewport, Record& record);
  // How many of the commands from `start` draw what `record` holds, in order.
  static size_t Agreeing(const DrawList& list, const DrawStart& start, const PixelRect& viewport,
                         const Record& record);
  void MakeTarget(int width, int height);
  void ReleaseTarget();

  Record _last;
  Record _kept;
  size_t _keptCount = 0;
  // A window's own framebuffer is kept upside down, as an offscreen one is not, and a triangle's edges fall
  // on pixels by that order. So its picture is drawn upside down and turned back by the copy, to the same
  // pixels.
  bool _upsideDown = false;
  bool _drawn = false;
  size_t _lastStill = 0;
  int _steadyFrames = 0;
  unsigned _framebuffer = 0;
  unsigned _buffers[2] = {};
  int _width = 0;
  int _height = 0;
};

}  // namespace engine
