#pragma once

#include "core/startup/Singleton.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Ease.h"

namespace moonmill {

class MapBuilding;
class MapMainBuilding;

// Plays the map's reveal at its first opening: after a level advance, the cleared building comes out of its
// gum and Gobbert moves on to the next. Every speed is a duration in seconds.
class ShowMapAnimationSequence : public Singleton<ShowMapAnimationSequence> {
 public:
  // The step in the gum mask's grey, of 255, from one level to the next.
  static constexpr int MaskColorDifferenceValue = 8;

  // Once for each load of the scene.
  static inline engine::Event<> OnMapRevealSequenceComplete;

  float AnimationStartDelay = 1;
  float AnimationEndDelay = 0.6f;
  float CurrentBuildingParticlesStartDelay = 0.5f;
  float GobbertScaleOutDelay = 0.3f;
  float GobbertScaleOutSpeed = 0.35f;
  engine::Ease GobbertScaleOutEase = engine::Ease::InBack;
  float GobbertScaleInDelay = 0.3f;
  float GobbertScaleInSpeed = 0.35f;
  engine::Ease GobbertScaleInEase = engine::Ease::OutBack;
  engine::Ease CameraTranslateEase = engine::Ease::InQuad;
  float CameraTranslateSpeed = 0.5f;
  // The haze over all that the player has not reached.
  engine::Ref<engine::SpriteRenderer> MaterialGum;

  void Fields(engine::Archive& archive) override;

  // Later calls do nothing, and never call back.
  void TryExecute(engine::Callback<> callback);
  bool IsSequenceRunning() const { return _isSequenceRunning; }
  void SetMapBubbleGum(int level);

 private:
  void PlayCleared(int level);
  void PlayPlain(int level);
  void UncoverBuilding(engine::Ref<MapBuilding> cleared);
  static void UncoverBlock(engine::Ref<MapMainBuilding> block);
  void ArriveAt(engine::Ref<MapBuilding> unlock);
  void Announce();

  engine::Callback<> _callback;
  bool _isSequenceRunning = false;
  bool _alreadyPlayed = false;
};

}  // namespace moonmill
