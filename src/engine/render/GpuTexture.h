#pragma once

#include "engine/render/Texture.h"

namespace engine {

// The GL copy of a texture, with premultiplied alpha.
class GpuTexture {
 public:
  GpuTexture();
  ~GpuTexture();
  GpuTexture(const GpuTexture&) = delete;
  GpuTexture& operator=(const GpuTexture&) = delete;

  // Binds to the active unit, uploading `source` first if this copy is out of date.
  void Bind(const Texture& source);

  int Width() const { return _width; }
  int Height() const { return _height; }

 private:
  void UploadGrey(const Texture& source);
  void UploadFile(const Texture& source);

  unsigned _name = 0;
  int _version = -1;
  int _width = 1;
  int _height = 1;
};

}  // namespace engine
