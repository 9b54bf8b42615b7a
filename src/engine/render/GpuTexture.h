#pragma once

#include <cstddef>
#include <future>

#include "engine/render/Surface.h"
#include "engine/render/Texture.h"

namespace engine {

// The GL copy of a texture, with premultiplied alpha.
class GpuTexture {
 public:
  struct Picture {
    Surface Pixels;
    bool Opaque = false;
  };

  // In real seconds since the start.
  double LastDrawn = 0;

  GpuTexture();
  ~GpuTexture();
  GpuTexture(const GpuTexture&) = delete;
  GpuTexture& operator=(const GpuTexture&) = delete;

  // Starts reading the source's file on another thread, unless that has been done.
  void Prefetch(const Texture& source);
  // Whether the file has been read and only waits for `Bind`.
  bool Fetched() const;
  // Whether binding would upload nothing.
  bool IsCurrent(const Texture& source) const { return _version == source.Version; }
  // Binds to the active unit, uploading `source` first if this copy is out of date.
  void Bind(const Texture& source);

  int Width() const { return _width; }
  // True once an uploaded picture is known to have no transparent texel, so that no sampling of it is.
  bool Opaque() const { return _opaque; }
  int Height() const { return _height; }
  // What the uploaded copy takes of the driver's memory; nothing before the first upload.
  size_t Bytes() const { return _bytes; }
  // What uploading `source` would take, from its file's header alone; nothing if that cannot be read.
  static size_t BytesFor(const Texture& source);

 private:
  void UploadGrey(const Texture& source);
  void UploadFile(const Texture& source);

  std::future<Picture> _reading;
  unsigned _name = 0;
  int _version = -1;
  int _width = 1;
  int _height = 1;
  size_t _bytes = 0;
  bool _opaque = false;
};

}  // namespace engine
