#pragma once

#include <cstddef>
#include <span>
#include <utility>
#include <vector>

namespace engine {

// Byte ranges, each as its first byte and its size.
using ByteRanges = std::vector<std::pair<size_t, size_t>>;

// Where `now` differs from `before`, in blocks of `block` bytes, joined across a gap of one unchanged block;
// what `now` has beyond `before` counts as changed.
ByteRanges ChangedRanges(std::span<const std::byte> before, std::span<const std::byte> now, size_t block);

// A GL buffer of vertices or indices, filled anew each frame, that keeps a copy of what it holds so that a
// frame sends the driver only the blocks that changed. Make, use and destroy it while a GL context is
// current.
class StreamBuffer {
 public:
  static constexpr size_t Block = 1024;

  explicit StreamBuffer(unsigned target);
  ~StreamBuffer();
  StreamBuffer(const StreamBuffer&) = delete;
  StreamBuffer& operator=(const StreamBuffer&) = delete;

  // Binds the buffer and makes it hold `data`.
  void Fill(std::span<const std::byte> data);
  // Binds the buffer.
  void Bind() const;

 private:
  unsigned _target;
  unsigned _name = 0;
  std::vector<std::byte> _held;
  size_t _capacity = 0;
};

}  // namespace engine
