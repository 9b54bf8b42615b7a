/*
 * Builds the batch shader's variants and feeds them their uniforms. The constructor puts a prelude
 * of defines before both sources, so that the effect, the number of textures and the stencil test
 * are settled when the driver compiles them, and LinkShaders makes the program. Use then selects
 * that program and sets what differs between commands. The textures themselves are bound by the
 * caller, slot n on texture unit n.
 */
#include "engine/render/ShaderProgram.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <stdexcept>
#include <string>

#include "engine/text/Font.h"

namespace engine {
namespace {

// Positions run from 0 to screenSize and are mapped to -1 to 1: x = 480 on a screen 1920 wide
// becomes -0.5. The tint is premultiplied here, so (1, 0.5, 0) at alpha 0.5 goes on as (0.5, 0.25,
// 0, 0.5). The style is passed flat because the fragment shader compares style.x with slot numbers
// exactly, which interpolation could upset.
constexpr const char* VertexShaderSource = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 texelIn;
layout(location = 2) in vec4 tintIn;
layout(location = 3) in vec4 styleIn;
uniform vec2 screenSize;
uniform vec2 texelSizes[TEXTURES];
out vec2 texel;
out vec2 uv;
out vec4 tint;
flat out vec4 style;

void main() {
  gl_Position = vec4(position / screenSize * 2.0 - 1.0, 0.0, 1.0);
  texel = texelIn;
  uv = texelIn * texelSizes[int(styleIn.x)];
  tint = vec4(tintIn.rgb * tintIn.a, tintIn.a);
  style = styleIn;
}
)";

// The numbers of EFFECT and of `shading` are those of DrawEffect::Kind and VertexShading.
constexpr const char* FragmentShaderSource = R"(
in vec2 texel;
in vec2 uv;
in vec4 tint;
flat in vec4 style;
uniform sampler2D textures[TEXTURES];
uniform vec2 texelSizes[TEXTURES];
uniform vec4 parameters;
uniform vec4 effectTint;
uniform vec4 picture;
uniform vec4 mask;
out vec4 result;

// The bias keeps half-size pictures, the common case, on the sharp level.
#define SLOT(n) if (style.x == float(n)) return texture(textures[n], uv, -0.6);
vec4 Sample() {
  SLOTS
  return vec4(1.0);
}

vec4 SampleAt(vec2 at) { return textureLod(textures[0], at * texelSizes[0], 0.0); }

vec4 SampleInside(vec2 at) {
  vec2 inside = step(picture.xy, at) * step(at, picture.xy + picture.zw);
  return SampleAt(at) * inside.x * inside.y;
}

vec4 Shade() {
#if EFFECT == 1
  vec4 color = Sample();
  float angle = parameters.x * 6.2831853;
  vec3 axis = vec3(0.57735);
  vec3 turned = color.rgb * cos(angle) + cross(axis, color.rgb) * sin(angle) +
                axis * dot(axis, color.rgb) * (1.0 - cos(angle));
  vec3 grey = vec3(dot(turned, vec3(0.299, 0.587, 0.114)));
  return vec4(clamp(mix(grey, turned, parameters.y) * parameters.z, 0.0, color.a), color.a);
#elif EFFECT == 2
  float cover = 0.0;
  for (int i = 0; i < 16; ++i) {
    float angle = float(i) * 0.3926991;
    cover = max(cover, SampleInside(texel + vec2(cos(angle), sin(angle)) * parameters.x).a);
  }
  vec4 color = SampleInside(texel);
  return color + vec4(effectTint.rgb, 1.0) * effectTint.a * smoothstep(0.4, 0.9, cover) * (1.0 - color.a);
#elif EFFECT == 3
  vec2 at = mask.xy + (texel - picture.xy) / picture.zw * mask.zw;
  vec4 level = textureLod(textures[TEXTURES - 1], at * texelSizes[TEXTURES - 1], 0.0);
  float depth = parameters.x - level.r / max(level.a, 0.001);
  float edge = max(fwidth(depth), 0.0005);
  vec4 color = parameters.y > 0.0 ? Sample() : effectTint.a * vec4(effectTint.rgb, 1.0) * level.a;
  return color * clamp(depth / edge + 0.5, 0.0, 1.0);
#elif EFFECT == 4
  return SampleAt(picture.xy + fract((texel - picture.xy) / picture.zw + parameters.xy) * picture.zw);
#else
  vec4 color = Sample();
  float texelsPerPixel = 0.7071 * length(vec4(dFdx(texel), dFdy(texel)));
  int shading = int(style.y);
  if (shading == 1) return vec4(vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114))), color.a);
  if (shading == 2) return vec4(color.a);
  if (shading == 3) return vec4(1.0);
  if (shading == 4) {
    float inside = (color.r * 2.0 - 1.0 + style.w / 255.0) * GLYPH_REACH;
    return vec4(clamp(inside / texelsPerPixel + 0.5, 0.0, 1.0) * step(0.002, color.r));
  }
  return color;
#endif
}

void main() {
  result = Shade() * tint;
#if WRITES_STENCIL
  if (result.a < 0.5) discard;
#endif
  result.a *= 1.0 - style.z;
}
)";

// Once attached, the shader is only marked for deletion and lives as long as the program, so
// deleting the program frees both.
void AttachShader(GLuint program, GLenum type, const std::string& source) {
  const GLuint shader = glCreateShader(type);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  glDeleteShader(shader);

  GLint compiled = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (compiled) return;
  char log[1024] = "";
  // The log is read before the program goes, since the shader goes with it.
  glGetShaderInfoLog(shader, sizeof log, nullptr, log);
  glDeleteProgram(program);
  throw std::runtime_error(fmt::format("The graphics driver refused a shader: {}", log));
}

void SetRegionUniform(GLint location, const TextureRegion& region) {
  glUniform4f(location, region.X, region.Y, region.Width, region.Height);
}

}  // namespace

// On each failure the program is deleted before the throw: a constructor that throws runs no
// destructor, so nothing else would free it.
unsigned LinkShaders(const std::string& vertex, const std::string& fragment) {
  const GLuint program = glCreateProgram();
  AttachShader(program, GL_VERTEX_SHADER, vertex);
  AttachShader(program, GL_FRAGMENT_SHADER, fragment);
  glLinkProgram(program);
  GLint linked = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (linked) return program;
  glDeleteProgram(program);
  throw std::runtime_error("The graphics driver could not link a shader");
}

// `textureCount` runs from 1 to DrawCommand::MaxTextures, as GLSL allows no empty array. Effects 2
// and 4 sample slot 0 whatever the vertex's style says, and effect 3 takes its mask from the last
// slot, so a command's textures must be in that order. With `writesStencil`, pixels under half
// alpha are discarded and so leave no mark in the stencil.
ShaderProgram::ShaderProgram(DrawEffect::Kind effect, int textureCount, bool writesStencil) {
  std::string slots;
  // GLSL ES 3.00 indexes sampler arrays by constants only, so the slots become a chain of tests:
  // two textures give "SLOT(0) SLOT(1) ". A style.x that matches no slot samples as white.
  for (int i = 0; i < textureCount; ++i) slots += fmt::format("SLOT({}) ", i);
  // The version must be the first line of a shader, so the prelude leads. `{:d}` writes the flag
  // as 0 or 1, which #if can test, and the ".0" makes the reach a float, as GLSL ES does not
  // convert integers by itself.
  const std::string prelude = fmt::format(
      "#version 300 es\nprecision highp float;\n#define EFFECT {}\n#define TEXTURES {}\n#define SLOTS {}\n"
      "#define WRITES_STENCIL {:d}\n#define GLYPH_REACH {}.0\n",
      static_cast<int>(effect), textureCount, slots, writesStencil, Font::Reach);
  _program = LinkShaders(prelude + VertexShaderSource, prelude + FragmentShaderSource);

  // A uniform that this variant does not use has location -1, and GL ignores what is set there, so
  // Use can set them all for every effect.
  _screenSize = glGetUniformLocation(_program, "screenSize");
  _texelSizes = glGetUniformLocation(_program, "texelSizes");
  _parameters = glGetUniformLocation(_program, "parameters");
  _tint = glGetUniformLocation(_program, "effectTint");
  _picture = glGetUniformLocation(_program, "picture");
  _mask = glGetUniformLocation(_program, "mask");
  const GLint units[DrawCommand::MaxTextures] = {0, 1, 2, 3, 4, 5, 6, 7};
  // Uniforms are set on the program in use and stay with it, so the sampler units need setting
  // just this once.
  glUseProgram(_program);
  glUniform1iv(glGetUniformLocation(_program, "textures"), textureCount, units);
}

ShaderProgram::~ShaderProgram() { glDeleteProgram(_program); }

// Sets every uniform that varies, since the program keeps the values of the last command drawn
// with it. `texelSizes` must hold two floats for each of the command's textures.
void ShaderProgram::Use(const DrawCommand& command, const float* texelSizes, float screenWidth,
                        float screenHeight) const {
  glUseProgram(_program);
  glUniform2f(_screenSize, screenWidth, screenHeight);
  glUniform2fv(_texelSizes, command.TextureCount, texelSizes);
  glUniform4fv(_parameters, 1, command.Effect.Parameters.data());
  glUniform4fv(_tint, 1, command.Effect.Tint.data());
  SetRegionUniform(_picture, command.Effect.Picture);
  SetRegionUniform(_mask, command.Effect.Mask);
}

}  // namespace engine
