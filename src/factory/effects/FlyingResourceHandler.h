#pragma once

#include "core/startup/Singleton.h"
#include "engine/Kernel.h"
#include "factory/effects/ILabelAnimated.h"

namespace moonmill {

class ILabelAnimated;

struct FlyingResourceParticleTargetModel {
  engine::Ref<engine::SceneObject> Transform;
  // Carries an `ILabelAnimated`.
  engine::Ref<engine::SceneObject> Label;
  std::string Key;

  void Fields(engine::Archive& archive) {
    archive("Transform", Transform);
    archive("Label", Label);
    archive("Key", Key);
  }
};

// Sends swarms of a resource's icons to its balance at the top of the screen.
class FlyingResourceHandler : public Singleton<FlyingResourceHandler> {
 public:
  std::optional<std::vector<FlyingResourceParticleTargetModel>> Targets;

  void Fields(engine::Archive& archive) override { archive("Targets", Targets); }

  // True when it started. The origin lies on a screen canvas.
  bool Run(const std::string& resourceKey, engine::Ref<engine::SceneObject> originPosition);
  // Empty, with a warning, for a key without a target.
  engine::Ref<engine::SceneObject> TryGetTargetRectTransform(const std::string& resourceKey) const;
  const auto& CachedAnimatedLabels() const { return _cachedAnimatedLabels; }

 private:
  void OnCreate() override;

  engine::Routine ReturnLater(engine::Ref<engine::SceneObject> swarm);

  std::optional<engine::OrderedMap<std::string, engine::Ref<engine::SceneObject>>> _cachedTargetByName;
  engine::OrderedMap<std::string, engine::Ref<ILabelAnimated>> _cachedAnimatedLabels;
};

}  // namespace moonmill
