/*
 * Reads picture files, premultiplies them and uploads them to a GL texture. Prefetch starts the
 * reading on another thread; Bind starts it if nobody has, waits for the result and uploads it on
 * the calling thread, which needs the GL context. Grey textures already lie in memory and go
 * straight to the upload. The stored version decides whether a bind has anything to upload.
 */
#include "engine/render/GpuTexture.h"

#include <GLES3/gl3.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <string_view>

#include "engine/base/Log.h"

namespace engine {
namespace {

constexpr uint8_t OpaqueAlpha = 255;

// Gives whether every texel is opaque.
bool PremultiplyAlpha(SDL_Surface& surface) {
  auto* pixel = static_cast<uint8_t*>(surface.pixels);
  bool opaque = true;
  // The texels are walked as one run, which needs four bytes each and no padding between rows.
  for (int i = 0; i < surface.w * surface.h; ++i, pixel += 4) {
    // Adding 127 rounds to the nearest: 3 at alpha 128 gives 511 / 255 = 2, where plain division
    // would give 1.
    for (int channel = 0; channel < 3; ++channel) pixel[channel] = (pixel[channel] * pixel[3] + 127) / 255;
    opaque &= pixel[3] == OpaqueAlpha;
  }
  return opaque;
}

GpuTexture::Picture ReadPremultiplied(const std::string& file) {
  Surface picture(IMG_Load(file.c_str()));
  if (picture && picture->format->format != SDL_PIXELFORMAT_RGBA32) {
    picture.reset(SDL_ConvertSurfaceFormat(picture.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }
  // A failed read or conversion leaves a null picture, which counts as not opaque and is reported
  // at the upload.
  const bool opaque = picture && PremultiplyAlpha(*picture);
  return {std::move(picture), opaque};
}

// A picture of four channels and, unless it is a single texel, the one smaller level.
size_t RgbaBytes(size_t width, size_t height) {
  // A side never halves below one texel: 5 by 1 takes 20 bytes, plus 2 by 1 for 8 more, 28 in all.
  const size_t level = width * height * 4;
  return width > 1 || height > 1
             ? level + std::max<size_t>(width / 2, 1) * std::max<size_t>(height / 2, 1) * 4
             : level;
}

}  // namespace

size_t GpuTexture::BytesFor(const Texture& source) {
  // Grey texels take one byte each and have no smaller level.
  if (!source.Grey.empty()) return source.Grey.size();
  // A PNG file opens with its signature and then a header chunk, which gives the width and height big-endian.
  std::array<char, 24> head{};
  std::ifstream file(source.Key, std::ios::binary);
  if (!file.read(head.data(), head.size())) return 0;
  const std::string_view text(head.data(), head.size());
  if (!text.starts_with("\x89PNG\r\n\x1a\n") || text.substr(12, 4) != "IHDR") return 0;
  const auto number = [&](size_t at) {
    size_t value = 0;
    // Without the cast a byte above 127 could turn negative and set all the higher bits. Bytes 0,
    // 0, 2, 128 give 640.
    for (const char byte : text.substr(at, 4)) value = value << 8 | static_cast<unsigned char>(byte);
    return value;
  };
  return RgbaBytes(number(16), number(20));
}

GpuTexture::GpuTexture() { glGenTextures(1, &_name); }

// A read still under way holds up the destruction, since a future from std::async waits for its
// thread.
GpuTexture::~GpuTexture() { glDeleteTextures(1, &_name); }

void GpuTexture::Prefetch(const Texture& source) {
  // One read runs at a time, and `_reading` stays valid until UploadFile takes the result.
  if (_version == source.Version || !source.Grey.empty() || _reading.valid()) return;
  // std::async copies the key, so the thread does not depend on `source` staying alive.
  _reading = std::async(std::launch::async, ReadPremultiplied, source.Key);
}

bool GpuTexture::Fetched() const {
  // A wait of zero only asks and does not block; it needs a valid future, hence the order.
  return _reading.valid() && _reading.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void GpuTexture::Bind(const Texture& source) {
  glBindTexture(GL_TEXTURE_2D, _name);
  if (_version == source.Version) return;
  // This must come before the version is stored: Prefetch does nothing for a current version, and
  // UploadFile would then find no future to wait for.
  Prefetch(source);
  // Stored even if the read fails, so a broken file is not read again at every bind.
  _version = source.Version;
  const GLint wrap = source.Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  // GL's default filter expects smaller levels, which a grey texture lacks; UploadFile sets its
  // own for pictures.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  if (source.Grey.empty()) {
    UploadFile(source);
  } else {
    UploadGrey(source);
  }
}

void GpuTexture::UploadGrey(const Texture& source) {
  _width = source.Width;
  // The height follows from the data, 600 bytes at width 20 giving 30 rows, so the width must not
  // be zero.
  _height = static_cast<int>(source.Grey.size()) / _width;
  _bytes = source.Grey.size();
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, _width, _height, 0, GL_RED, GL_UNSIGNED_BYTE, source.Grey.data());
}

void GpuTexture::UploadFile(const Texture& source) {
  // Blocks until the thread is done and leaves the future empty, so that a later version can be
  // read.
  const auto [picture, opaque] = _reading.get();
  _opaque = opaque;
  if (!picture) {
    LogError("Cannot read the picture '" + source.Key + "'");
    // One half-transparent purple texel, already premultiplied, stands in for the picture.
    const uint8_t fallback[] = {128, 0, 128, 128};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, fallback);
    _bytes = RgbaBytes(1, 1);
    return;
  }
  _width = picture->w;
  _height = picture->h;
  _bytes = RgbaBytes(_width, _height);
  // One smaller level only: beyond it, neighbours in an atlas would bleed into each other.
  glTexStorage2D(GL_TEXTURE_2D, _width > 1 || _height > 1 ? 2 : 1, GL_RGBA8, _width, _height);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, _width, _height, GL_RGBA, GL_UNSIGNED_BYTE, picture->pixels);
  // The storage has at most two levels, so this fills no more than the one smaller level.
  glGenerateMipmap(GL_TEXTURE_2D);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
}

}  // namespace engine
