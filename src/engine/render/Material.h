#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/math/Geometry.h"
#include "engine/render/Sprite.h"

namespace engine {

class Archive;

enum class Shader { Plain, Grey, Silhouette, HueShift, Outline, Dissolve, Scroll };

// A file of content/settings/materials/; docs/drawing.md says which shader reads what.
struct MaterialSettings {
  engine::Shader Shader = Shader::Plain;
  bool Additive = false;
  // The picture of particles, or the mask of a dissolve.
  engine::Sprite Sprite;
  engine::Color Color;
  // In whole turns of the colour wheel.
  float Hue = 0;
  float Saturation = 1;
  float Brightness = 1;
  // In design pixels.
  float OutlineWidth = 8;
  float Threshold = 1;
  // In pictures a second.
  Vec2 ScrollSpeed;

  void Fields(Archive& archive);
};

// How something is shaded. Handles of one name share their settings; an empty one draws plainly.
class Material {
 public:
  static constexpr std::string_view AssetKind = "material";
  static bool Exists(const std::string& name);

  Material() = default;
  // A missing material is logged and draws plainly.
  explicit Material(const std::string& name);
  // One that no file describes and nobody else shares.
  explicit Material(const MaterialSettings& settings)
      : _settings(std::make_shared<MaterialSettings>(settings)) {}

  const std::string& Name() const { return _name; }
  // The same name and settings, no longer shared.
  Material Clone() const;

  // These throw on an empty handle.
  MaterialSettings& operator*() const;
  MaterialSettings* operator->() const { return &**this; }
  // "_Threshold" and "_ScrollSpeed"; any other parameter is logged.
  void SetFloat(std::string_view parameter, float value) const;
  void SetVector(std::string_view parameter, Vec2 value) const;

  explicit operator bool() const { return _settings != nullptr; }
  bool operator==(const Material&) const = default;

 private:
  void ReportUnknown(std::string_view parameter) const;

  std::string _name;
  std::shared_ptr<MaterialSettings> _settings;
};

}  // namespace engine
