/*
 * Cuts a frame's vertices and indices into pieces, one or more per buffer, and hands them to two
 * stream buffers that say where each piece landed. The vertices must go first, since their places
 * become the numbers written into the indices. The index runs then remember their own places,
 * which PlacedIndex looks up for the draw calls, so its answers hold for the latest Send.
 */
#include "engine/render/SentBuffers.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <iterator>
#include <numeric>

namespace engine {

SentBuffers::SentBuffers()
    : _vertices(GL_ARRAY_BUFFER, sizeof(Vertex)), _indices(GL_ELEMENT_ARRAY_BUFFER, sizeof(uint32_t)) {}

void SentBuffers::Bind() const {
  _vertices.Bind();
  _indices.Bind();
}

// The indices go as they are drawn: those of `fromList`, which the still picture and the marks beneath draw,
// and those of each call.
void SentBuffers::Send(const DrawList& list, std::span<const Vertex> vertices,
                       std::span<const uint32_t> madeEnds, std::span<const uint32_t> indices,
                       std::span<const DrawCommand> fromList, std::span<const DrawCommand> calls,
                       const DrawCommand* partsQuads) {
  const std::span commands(list.Commands());
  const auto listVertices = static_cast<uint32_t>(list.Vertices().size());
  // A command's vertices run from the first that it draws up to the next command's.
  _vertexStarts.assign(1, 0);
  // The first command's piece starts at 0, so only the later commands look up a start. Second
  // command starting at vertex 4, 12 list vertices and one made end at 16 give starts 0, 4, 12, 16
  // and pieces of 4, 8 and 4.
  for (const DrawCommand& command : commands.subspan(commands.empty() ? 0 : 1)) {
    const uint32_t first = command.IndexCount > 0 ? list.Indices()[command.FirstIndex] : 0;
    // The clamp keeps the starts ascending and within the list, so that no piece's length wraps
    // below zero.
    _vertexStarts.push_back(std::clamp(first, _vertexStarts.back(), listVertices));
  }
  _vertexStarts.push_back(listVertices);
  _vertexStarts.insert(_vertexStarts.end(), madeEnds.begin(), madeEnds.end());
  _pieces.clear();
  for (size_t i = 0; i + 1 < _vertexStarts.size(); ++i) {
    _pieces.push_back(
        std::as_bytes(vertices.subspan(_vertexStarts[i], _vertexStarts[i + 1] - _vertexStarts[i])));
  }
  const std::span<const size_t> vertexPlaces = _vertices.Fill(_pieces);
  _vertexPlaced.resize(vertices.size());
  for (size_t i = 0; i + 1 < _vertexStarts.size(); ++i) {
    const auto from = static_cast<ptrdiff_t>(_vertexStarts[i]),
               to = static_cast<ptrdiff_t>(_vertexStarts[i + 1]);
    // A piece keeps its inner order: if the one starting at vertex 4 lands at 20, vertex 5 becomes
    // 21.
    std::iota(_vertexPlaced.begin() + from, _vertexPlaced.begin() + to,
              static_cast<uint32_t>(vertexPlaces[i]));
  }

  _indexRuns.clear();
  for (const DrawCommand& command : fromList)
    _indexRuns.push_back({command.FirstIndex, command.IndexCount, 0});
  for (const DrawCommand& call : calls) _indexRuns.push_back({call.FirstIndex, call.IndexCount, 0});
  if (partsQuads) _indexRuns.push_back({partsQuads->FirstIndex, partsQuads->IndexCount, 0});
  size_t drawn = 0;
  for (const IndexRun& run : _indexRuns) drawn += run.Count;
  // Sized in full before any piece points into it, since growing it later could leave those spans
  // dangling.
  _indicesPlaced.resize(drawn);
  uint32_t* placed = _indicesPlaced.data();
  for (const IndexRun& run : _indexRuns) {
    for (const uint32_t index : indices.subspan(run.First, run.Count)) *placed++ = _vertexPlaced[index];
  }
  _pieces.clear();
  size_t at = 0;
  for (const IndexRun& run : _indexRuns) {
    _pieces.push_back(std::as_bytes(std::span(_indicesPlaced).subspan(at, run.Count)));
    at += run.Count;
  }
  const std::span<const size_t> indexPlaces = _indices.Fill(_pieces);
  // The places come in the order of the pieces, so they are matched to the runs before the sort.
  for (size_t i = 0; i < _indexRuns.size(); ++i) _indexRuns[i].Placed = static_cast<uint32_t>(indexPlaces[i]);
  // Of runs that begin together, the longest is found.
  std::ranges::sort(_indexRuns, {}, [](const IndexRun& run) { return std::pair(run.First, run.Count); });
}

uint32_t SentBuffers::PlacedIndex(uint32_t first) const {
  // The last run that begins at or before it holds it.
  const auto after = std::ranges::upper_bound(_indexRuns, first, {}, &IndexRun::First);
  if (after == _indexRuns.begin()) return 0;
  const IndexRun& run = *std::prev(after);
  // With a run from 30 placed at 100, index 36 is found at 106.
  return run.Placed + (first - run.First);
}

}  // namespace engine
