#pragma once

#include <string>

#include "engine/particles/ParticleSystem.h"
#include "progression/buildings/BuildingStroke.h"
#include "progression/buildings/MapBaseAsset.h"
#include "progression/decorations/BuildingDecorationButton.h"

namespace moonmill {

// A slot of the map for one decoration.
class MapDecoration : public MapBaseAsset {
 public:
  // The slot's id, such as "b1_d0" for the first of block 1.
  std::string DecorationId;
  // The slot is reached when this level is cleared.
  int LevelNumber = 0;
  // Its edit button then opens with a purchase instead.
  bool CheckForPurchasedItem = false;
  std::string PurchasedItemName;
  // Its sprite's name is the decoration that a new player finds here.
  engine::Ref<engine::SpriteRenderer> DecorationRenderer;
  // A white copy, for the flash of a change.
  engine::Ref<engine::SpriteRenderer> DecorationWhite;
  engine::Ref<engine::ParticleSystem> DecorationParticle;
  engine::Ref<engine::SceneObject> DecorationButtonPosition;
  engine::Ref<moonmill::BuildingStroke> BuildingStroke;

  void Fields(engine::Archive& archive) override;

  void Initialize(PrerequisiteList unlockPrereq) override;
  void Refresh() override {}
  void InitializeButtons();
  // The picture changes, and `onShown` runs, on a later frame.
  void ShowDecoration(const std::string& decorationId, engine::Callback<> onShown = {});
  void RunChangeAnimation();

 private:
  void OnCreate() override;
  PrerequisiteList EditPrerequisites() const;

  engine::Ref<BuildingDecorationButton> _buildingDecorationButton;
};

}  // namespace moonmill
