#pragma once

#include "engine/serial/Archive.h"

namespace moonmill {

// A condition on the player's state, which configuration names by "$type".
class IPrerequisite {
 public:
  virtual ~IPrerequisite() = default;
  virtual void Fields(engine::Archive& archive) = 0;

  virtual bool Check() const { return false; }
  virtual std::string Localize() const { return {}; }
};

using PrerequisiteList = std::vector<std::shared_ptr<IPrerequisite>>;

}  // namespace moonmill
