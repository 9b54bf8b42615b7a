#pragma once

#include "engine/Kernel.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/WorldText.h"
#include "engine/tween/Tween.h"

namespace moonmill {

// A bottle: counts its pieces against a capacity, and grows in steps as machines are bought.
class BottleManager : public engine::Component {
 public:
  // Both give the bottle's id. The second follows every change of count, capacity or height.
  static inline engine::Event<std::string> OnBottleCapacityChange;
  static inline engine::Event<std::string> BottleCapacityVerified;

  bool FillBottleOffline = true;
  engine::Ref<engine::WorldText> CapacityLabel;
  bool IncreaseSize = true;
  engine::Ref<engine::SceneObject> BottleMask;
  // The height at each step. The walls do not grow: they stand at full height from the start.
  std::vector<float> YPositions;
  float BottleAnimationDuration = 1;
  engine::Ref<engine::SpriteRenderer> BottleGraphic;
  engine::Ref<engine::SpriteRenderer> BottleBackdrop;
  engine::Ref<engine::SceneObject> BottleTop;
  engine::Ref<engine::SceneObject> TapTutorialHand;
  engine::Ref<engine::BoxCollider> TapCollider;
  engine::Ref<BottleManager> PreviousBottle;

  void Fields(engine::Archive& archive) override;

  const std::string& Id() const { return _id; }
  int CurrentAmountDropsInBottle() const { return _currentAmountDropsInBottle; }
  int CurrentBottleSize() const { return _currentBottleSize; }
  bool HasRoomToDrop() const { return _currentBottleSize > _currentAmountDropsInBottle; }
  float GetFillPercentage() const;

  void SetBottleCapacity(int newBottleSize);
  void VerifyBottleCapacity() { BottleCapacityVerified.Raise(_id); }
  void SetBottleHeight(int index, bool animate);

  // These two ignore the ids of other bottles.
  void AddGlimmetToCurrentBottle(const std::string& bottleId);
  void RemoveGlimmetFromCurrentDrops(const std::string& bottleId, double price, bool hasMultiplier);

  // Pours pieces in from the top, and gives the number that did not go in.
  int AddGlimmetToBottle(const std::string& dropName, int amount, double price, const std::string& origin);

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override { RefreshLabel(); }

  void ChangeCount(int delta);
  void RefreshLabel();
  void ShowHeight(float height);
  void AdjustTapCollider();
  void ShowTapHint();

  std::string _id;
  int _currentAmountDropsInBottle = 0;
  int _currentBottleSize = 0;
  std::optional<float> _initialYMaskValue;
  engine::Tween _growth;
};

}  // namespace moonmill
