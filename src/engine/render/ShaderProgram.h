#pragma once

#include <string>

#include "engine/render/DrawCommand.h"

namespace engine {

// A program of the two shaders' sources. Throws when the driver refuses them.
unsigned LinkShaders(const std::string& vertex, const std::string& fragment);

// The batch shader, built for one effect and one number of textures. Its output is premultiplied.
class ShaderProgram {
 public:
  // Throws when the driver refuses the shader.
  ShaderProgram(DrawEffect::Kind effect, int textureCount, bool writesStencil);
  ~ShaderProgram();
  ShaderProgram(const ShaderProgram&) = delete;
  ShaderProgram& operator=(const ShaderProgram&) = delete;

  // `texelSizes` holds the reciprocal width and height of each bound texture.
  void Use(const DrawCommand& command, const float* texelSizes, float screenWidth, float screenHeight) const;

 private:
  unsigned _program = 0;
  int _screenSize, _texelSizes, _parameters, _tint, _picture, _mask;
};

}  // namespace engine
