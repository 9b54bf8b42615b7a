/*
 * Answers whether two layers collide, first from the settings by name and then from a square table
 * that grows by one row and column whenever a new name is numbered.
 */
#include "engine/physics/Layers.h"

#include "engine/serial/Archive.h"

namespace engine {

void PhysicsSettings::Fields(Archive& archive) {
  archive("Gravity", Gravity);
  archive("PassThrough", PassThrough);
}

bool PhysicsSettings::Meet(const std::string& layer, const std::string& other) const {
  const auto passes = [this](const std::string& one, const std::string& through) {
    const std::vector<std::string>* layers = PassThrough.Find(one);
    return layers && std::ranges::count(*layers, through) > 0;
  };
  return !passes(layer, other) && !passes(other, layer);
}

int LayerTable::Number(const std::string& layer) {
  const auto known = std::ranges::find(_names, layer);
  if (known != _names.end()) return static_cast<int>(known - _names.begin());
  _names.push_back(layer);
  // When a third layer arrives, rows 0 and 1 gain column 2, then row 2 is filled for 0 to 2, its
  // own layer included. `_meetsAny` is recounted in full, as an older layer may meet its first
  // partner in the new one.
  for (size_t index = 0; index < _meets.size(); ++index)
    _meets[index].push_back(_settings.Meet(_names[index], layer));
  _meets.emplace_back();
  for (const std::string& name : _names) _meets.back().push_back(_settings.Meet(layer, name));
  _meetsAny.clear();
  for (const auto& row : _meets) _meetsAny.push_back(std::ranges::count(row, true) > 0 ? 1 : 0);
  return static_cast<int>(_names.size()) - 1;
}

}  // namespace engine
