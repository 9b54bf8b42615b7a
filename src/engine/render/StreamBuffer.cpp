#include "engine/render/StreamBuffer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstring>

namespace engine {

ByteRanges ChangedRanges(std::span<const std::byte> before, std::span<const std::byte> now, size_t block) {
  ByteRanges ranges;
  for (size_t at = 0; at < now.size(); at += block) {
    const size_t size = std::min(block, now.size() - at);
    if (at + size <= before.size() && std::memcmp(&before[at], &now[at], size) == 0) continue;
    if (!ranges.empty() && ranges.back().first + ranges.back().second + block >= at) {
      ranges.back().second = at + size - ranges.back().first;
    } else {
      ranges.emplace_back(at, size);
    }
  }
  return ranges;
}

StreamBuffer::StreamBuffer(unsigned target) : _target(target) { glGenBuffers(1, &_name); }

StreamBuffer::~StreamBuffer() { glDeleteBuffers(1, &_name); }

void StreamBuffer::Bind() const { glBindBuffer(_target, _name); }

void StreamBuffer::Fill(std::span<const std::byte> data) {
  Bind();
  if (data.size() > _capacity) {
    // Room for some growth, so that a frame with a few more shapes does not send everything again.
    _capacity = data.size() + data.size() / 4;
    glBufferData(_target, static_cast<GLsizeiptr>(_capacity), nullptr, GL_DYNAMIC_DRAW);
    _held.clear();
  }
  for (const auto& [first, size] : ChangedRanges(_held, data, Block)) {
    glBufferSubData(_target, static_cast<GLintptr>(first), static_cast<GLsizeiptr>(size), &data[first]);
  }
  _held.assign(data.begin(), data.end());
}

}  // namespace engine
