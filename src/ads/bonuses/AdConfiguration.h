#pragma once

#include "engine/Kernel.h"

namespace moonmill {

// Names a bonus and gives its parameters: a step of the stack, or one of the pedlar's offers.
struct AdConfiguration {
  // A `BonusId`.
  std::string Id;
  // These two are for offers: the weight in the draw, and whether it needs no video.
  float Prob = 0;
  bool IsFree = false;
  engine::OrderedMap<std::string, engine::Value> Data;

  void Fields(engine::Archive& archive);
  // Nothing when the key is absent.
  std::optional<std::string> TextOf(const std::string& key) const;
  // An absent key leaves the field alone; a value that does not parse makes it 0.
  void Read(const std::string& key, int32_t& field) const;
  void Read(const std::string& key, double& field) const;
};

}  // namespace moonmill
