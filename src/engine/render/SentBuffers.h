#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/StreamBuffer.h"

namespace engine {

// The GL buffers that a frame's vertices and indices are sent in. Each command's vertices keep their place in
// the buffer while they fit there, and so do the parts' quads and the corners that cutting each call made, so
// a shape that is added or dropped moves nothing else and only what changed is sent. Make, use and destroy it
// while a GL context is current.
class SentBuffers {
 public:
  SentBuffers();

  // Binds both buffers.
  void Bind() const;
  // Sends `vertices`, the list's and after them those that painting in parts made, which end at each of
  // `madeEnds`, and of `indices` those that `fromList`, `calls` and `partsQuads` draw, each command's in a
  // place of its own, numbering the vertices where they now lie.
  void Send(const DrawList& list, std::span<const Vertex> vertices, std::span<const uint32_t> madeEnds,
            std::span<const uint32_t> indices, std::span<const DrawCommand> fromList,
            std::span<const DrawCommand> calls, const DrawCommand* partsQuads);
  // Where the index that `indices` held at `first`, and that a run sent begins at, was sent.
  uint32_t PlacedIndex(uint32_t first) const;

 private:
  StreamBuffer _vertices;
  StreamBuffer _indices;
  // Where each command's vertices begin, then where the list's end and those that painting in parts made.
  std::vector<uint32_t> _vertexStarts;
  // Where each vertex was sent.
  std::vector<uint32_t> _vertexPlaced;
  // A run of indices that is drawn, and where it was sent, sorted by where it begins.
  struct IndexRun {
    uint32_t First = 0;
    uint32_t Count = 0;
    uint32_t Placed = 0;
  };
  std::vector<IndexRun> _indexRuns;
  std::vector<uint32_t> _indicesPlaced;
  std::vector<std::span<const std::byte>> _pieces;
};

}  // namespace engine
