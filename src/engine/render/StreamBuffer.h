#pragma once

#include <cstddef>
#include <span>
#include <utility>
#include <vector>

namespace engine {

// Byte ranges, each as its first byte and its size.
using ByteRanges = std::vector<std::pair<size_t, size_t>>;

// A copy of what a buffer holds, made of numbered pieces, each of which keeps its place from one frame to the
// next while it fits the room it was given there: so a piece that gains or loses a little moves none of the
// others, and what did not change is not sent again. Knows nothing of GL.
class HeldPieces {
 public:
  // Changes are found and sent in blocks of this many bytes.
  static constexpr size_t Block = 1024;
  // Blocks apart by this many bytes or fewer that did not change are sent together: a call to the driver
  // costs about as much as copying a few blocks.
  static constexpr size_t JoinedAcross = 3 * Block;

  // Every piece is a whole number of units, and so is every place.
  explicit HeldPieces(size_t unit) : _unit(unit) {}

  // Makes the copy hold `pieces`, the nth where the nth of the last ones was while it fits there, and gives
  // the ranges that changed, in the order of the pieces. A piece that has outgrown its place, or is new, goes
  // after all the others; when those that were left behind take as much as the pieces, all are laid out
  // afresh.
  ByteRanges Hold(std::span<const std::span<const std::byte>> pieces);
  // Where each piece now lies, in bytes.
  std::span<const size_t> Places() const { return _places; }
  // What the buffer holds: the pieces, and what lies between them.
  std::span<const std::byte> Bytes() const { return std::span(_held).first(_end); }
  // The bytes that the copy has room for, past the last place too.
  size_t Capacity() const { return _held.size(); }

 private:
  struct Room {
    size_t At = 0;
    size_t Size = 0;
  };

  void Write(std::span<const std::byte> piece, size_t at, ByteRanges& changed);

  size_t _unit;
  std::vector<Room> _rooms;
  std::vector<size_t> _places;
  std::vector<std::byte> _held;
  // Where the last room ends.
  size_t _end = 0;
};

// A GL buffer of vertices or indices, filled anew each frame from pieces that keep their places (see
// `HeldPieces`), so that a frame sends the driver only the blocks that changed. Make, use and destroy it
// while a GL context is current.
class StreamBuffer {
 public:
  StreamBuffer(unsigned target, size_t unit);
  ~StreamBuffer();
  StreamBuffer(const StreamBuffer&) = delete;
  StreamBuffer& operator=(const StreamBuffer&) = delete;

  // Binds the buffer and makes it hold `pieces`, and gives where each lies, in units.
  std::span<const size_t> Fill(std::span<const std::span<const std::byte>> pieces);
  // Binds the buffer.
  void Bind() const;
  // What the last fill sent, in bytes.
  size_t Sent() const { return _sent; }

 private:
  unsigned _target;
  unsigned _name = 0;
  size_t _unit;
  HeldPieces _held;
  size_t _capacity = 0;
  std::vector<size_t> _places;
  size_t _sent = 0;
};

}  // namespace engine
