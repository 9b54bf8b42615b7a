#pragma once

#include "engine/Kernel.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"

namespace moonmill {

// A bottle's outlet. It opens for a moment at a tap on any bottle, and wide for a frenzy.
class Bottleneck : public engine::Component {
 public:
  engine::Ref<engine::SpriteRenderer> NeckRenderer;
  // The present opening, on top of the gap that the walls were drawn with.
  float neckWidth = 0;
  float defaultNeckWidth = 0;
  float maxNeckWidth = 0;
  // Path 0 is the left wall, with the neck at points 5 and 6; path 1 the right, with it at 1 and 0.
  engine::Ref<engine::PolygonCollider> bottleCollider;
  float TapIncrement = 0.3f;
  float AutoTapIncrement = 0.3f;
  float ResetTime = 0.15f;

  void Fields(engine::Archive& archive) override;

  void LevelCreated();
  void ChangeNeckSize(float newSize, bool updateVisual);
  void OnBottleTapped(engine::Vec2 position, bool isAutoTap);
  void FrenzyStarted();
  void FrenzyEnded();

 private:
  void OnEnable() override;
  void OnDisable() override;

  engine::Routine OpenBriefly(float increment);

  // The walls as they were drawn.
  engine::Outline _leftPath;
  engine::Outline _rightPath;
  bool _isInFrenzy = false;
};

}  // namespace moonmill
