/*
 * Keeps a copy in memory of what a GL buffer holds, so that only differences are sent. `Fill`
 * hands the pieces to `Hold`, which gives each a room and has `Write` compare and copy them block
 * by block, gathering the changed ranges. `Fill` then uploads those, or everything when the copy
 * has grown.
 */
#include "engine/render/StreamBuffer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstring>
#include <numeric>

namespace engine {
namespace {

// At least a quarter of a block to spare, so that a few shapes more move nothing.
constexpr size_t LeastRoomToSpare = HeldPieces::Block / 4;

}  // namespace

ByteRanges HeldPieces::Hold(std::span<const std::span<const std::byte>> pieces) {
  const auto roomFor = [this](size_t size) {
    const size_t room = size + std::max(size / 2, LeastRoomToSpare);
    // Rounded up to whole units, so places divide evenly: with a unit of 20, 100 bytes get 100 +
    // 256 = 356, rounded to 360.
    return (room + _unit - 1) / _unit * _unit;
  };
  const auto layOut = [&] {
    _rooms.resize(std::min(_rooms.size(), pieces.size()));
    for (size_t i = 0; i < pieces.size(); ++i) {
      if (i < _rooms.size() && pieces[i].size() <= _rooms[i].Size) continue;
      const Room room{_end, roomFor(pieces[i].size())};
      _end += room.Size;
      if (i < _rooms.size()) {
        _rooms[i] = room;
      } else {
        _rooms.push_back(room);
      }
    }
  };
  layOut();
  const size_t used = std::accumulate(_rooms.begin(), _rooms.end(), size_t{0},
                                      [](size_t sum, const Room& room) { return sum + room.Size; });
  // Rooms left behind are never reused singly. With 1000 bytes in use and an end at 2100, the 1100
  // lost outweigh them and all is laid out anew.
  if (_end - used > used) {
    _rooms.clear();
    _end = 0;
    layOut();
  }
  if (_held.size() < _end) _held.resize(_end + _end / 4);

  ByteRanges changed;
  _places.resize(pieces.size());
  for (size_t i = 0; i < pieces.size(); ++i) {
    _places[i] = _rooms[i].At;
    Write(pieces[i], _rooms[i].At, changed);
  }
  return changed;
}

// The pieces mostly lie in order, so a changed block mostly follows the last one found, if at all.
void HeldPieces::Write(std::span<const std::byte> piece, size_t at, ByteRanges& changed) {
  for (size_t from = 0; from < piece.size(); from += Block) {
    const size_t size = std::min(Block, piece.size() - from);
    std::byte* held = &_held[at + from];
    if (std::memcmp(held, &piece[from], size) == 0) continue;
    std::memcpy(held, &piece[from], size);
    const size_t first = at + from;
    // A moved piece may lie before the last range, which then can't be extended. Otherwise a range
    // of 0 to 1024 takes in a block at 4096, just 3072 bytes on, and becomes 5120 long.
    if (!changed.empty() && changed.back().first <= first &&
        changed.back().first + changed.back().second + JoinedAcross >= first) {
      changed.back().second = std::max(changed.back().second, first + size - changed.back().first);
    } else {
      changed.emplace_back(first, size);
    }
  }
}

StreamBuffer::StreamBuffer(unsigned target, size_t unit) : _target(target), _unit(unit), _held(unit) {
  glGenBuffers(1, &_name);
}

StreamBuffer::~StreamBuffer() { glDeleteBuffers(1, &_name); }

void StreamBuffer::Bind() const { glBindBuffer(_target, _name); }

std::span<const size_t> StreamBuffer::Fill(std::span<const std::span<const std::byte>> pieces) {
  Bind();
  const ByteRanges changed = _held.Hold(pieces);
  const std::span<const std::byte> held = _held.Bytes();
  _sent = 0;
  if (_held.Capacity() != _capacity) {
    // The held copy has grown, with room for more.
    _capacity = _held.Capacity();
    // New storage has undefined content, so the changed ranges alone would not do.
    glBufferData(_target, static_cast<GLsizeiptr>(_capacity), nullptr, GL_DYNAMIC_DRAW);
    glBufferSubData(_target, 0, static_cast<GLsizeiptr>(held.size()), held.data());
    _sent = held.size();
  } else {
    for (const auto& [first, size] : changed) {
      glBufferSubData(_target, static_cast<GLintptr>(first), static_cast<GLsizeiptr>(size), &held[first]);
      _sent += size;
    }
  }
  _places.resize(pieces.size());
  std::ranges::transform(_held.Places(), _places.begin(), [this](size_t at) { return at / _unit; });
  return _places;
}

}  // namespace engine
