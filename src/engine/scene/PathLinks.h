#pragma once

#include "engine/scene/Component.h"

namespace engine {

// Follows the paths of scene data, as docs/engine.md describes them, from the object that holds them.
class PathLinks final : public Links {
 public:
  explicit PathLinks(SceneObject& holder) : _holder(holder) {}

  Owner* Follow(const Value& link, Filter wanted) override;

 private:
  SceneObject* Walk(const std::string& path) const;
  SceneObject* Nearest(const std::string& name) const;

  SceneObject& _holder;
};

}  // namespace engine
