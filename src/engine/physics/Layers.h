#pragma once

#include <string>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "engine/math/Geometry.h"

namespace engine {

class Archive;

// content/settings/Physics.json.
struct PhysicsSettings {
  Vec2 Gravity{0, -9.81f};
  // For a layer, the layers whose solid colliders it does not meet. This holds both ways.
  OrderedMap<std::string, std::vector<std::string>> PassThrough;

  void Fields(Archive& archive);
  bool Meet(const std::string& layer, const std::string& other) const;
};

// Numbers the layers as colliders take them, so that Box2D's question for every new pair of fixtures is a
// look-up rather than a search of the settings by name.
class LayerTable {
 public:
  explicit LayerTable(const PhysicsSettings& settings) : _settings(settings) {}

  // The same number for the same name, for as long as the table lives.
  int Number(const std::string& layer);
  bool Meet(int layer, int other) const { return _meets[layer][other]; }
  // Whether the layer meets any that has a number so far.
  bool MeetsAny(int layer) const { return _meetsAny[layer] != 0; }

 private:
  const PhysicsSettings& _settings;
  std::vector<std::string> _names;
  std::vector<std::vector<bool>> _meets;
  std::vector<char> _meetsAny;
};

}  // namespace engine
