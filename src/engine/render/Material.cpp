/*
 * Loads named materials and changes their settings. A handle holds its settings through a shared
 * pointer, so even its const setters change what the other handles that share them see; Clone
 * gives a handle settings of its own.
 */
#include "engine/render/Material.h"

#include <stdexcept>

#include "engine/assets/Assets.h"
#include "engine/base/Log.h"

namespace engine {

void MaterialSettings::Fields(Archive& archive) {
  archive("Shader", Shader);
  archive("Additive", Additive);
  archive("Sprite", Sprite);
  archive("Color", Color);
  archive("Hue", Hue);
  archive("Saturation", Saturation);
  archive("Brightness", Brightness);
  archive("OutlineWidth", OutlineWidth);
  archive("Threshold", Threshold);
  archive("ScrollSpeed", ScrollSpeed);
}

bool Material::Exists(const std::string& name) {
  return Assets::Exists("settings/materials/" + name + ".json");
}

Material::Material(const std::string& name)
    : _name(name), _settings(LoadSettings<MaterialSettings>("materials/" + name)) {
  if (_settings) return;
  LogError("There is no material '" + name + "'");
  // The handle is not empty, so using it does not throw. Each handle made this way gets its own
  // defaults, so two of the same missing name do not compare equal.
  _settings = std::make_shared<MaterialSettings>();
}

Material Material::Clone() const {
  // Cloning an empty handle gives a usable one with default settings, which Drawable::OwnMaterial
  // relies on.
  Material copy(_settings ? *_settings : MaterialSettings{});
  copy._name = _name;
  return copy;
}

MaterialSettings& Material::operator*() const {
  if (!_settings) throw std::logic_error("An empty material was used");
  return *_settings;
}

void Material::SetFloat(std::string_view parameter, float value) const {
  // An unknown parameter returns before the settings are touched, so it is logged even on an empty
  // handle, where a known one throws.
  if (parameter != "_Threshold") return ReportUnknown(parameter);
  (*this)->Threshold = value;
}

void Material::SetVector(std::string_view parameter, Vec2 value) const {
  if (parameter != "_ScrollSpeed") return ReportUnknown(parameter);
  (*this)->ScrollSpeed = value;
}

void Material::ReportUnknown(std::string_view parameter) const {
  LogError("The material '" + _name + "' has no parameter '" + std::string(parameter) + "'");
}

}  // namespace engine
