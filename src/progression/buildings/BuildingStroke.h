/*
 * Declares a component that chooses one of two materials for a sprite from three flags and the
 * game state. Nothing is drawn until a public initialiser has supplied the renderer.
 */
#pragma once

#include "engine/Kernel.h"
#include "engine/render/SpriteRenderer.h"

namespace moonmill {

// Outlines the current main building, and in the decoration mode whatever is unlocked.
class BuildingStroke : public engine::Component {
 public:
  void InitializeDecorationStroke(engine::Ref<engine::SpriteRenderer> renderer, bool isUnlocked);
  void InitializeCurrentMainBuilding(engine::Ref<engine::SpriteRenderer> renderer);

 private:
  void OnEnable() override;
  void OnDisable() override;
  void SetUp(engine::Ref<engine::SpriteRenderer> renderer);
  void SetAnyDecorationSelected(bool selected);
  bool IsOutlined() const;
  void ApplyMaterial();

  engine::Ref<engine::SpriteRenderer> _spriteRenderer;
  bool _isUnlocked = false;
  bool _isCurrentMainBuilding = false;
  // Follows the selection of any slot, not just this one, so a selection elsewhere removes this
  // outline too.
  bool _anyDecorationSelected = false;
  engine::Material _strokeMaterial;
  engine::Material _defaultMaterial;
};

}  // namespace moonmill
