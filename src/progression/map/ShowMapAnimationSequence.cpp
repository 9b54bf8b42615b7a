/*
 * Plays the reveal once, either as a timed sequence after a cleared level or as an immediate
 * placing of particles, Gobbert and camera. `TryExecute` refreshes the blocks and then picks the
 * branch from the level, the map's buildings and a player flag. The cleared branch first puts back
 * the gum and haze of the level before, so that their going can be seen, and keeps the UI blocked
 * until its end. Both branches finish through `Announce`, which raises the event before it runs
 * the caller's callback.
 */
#include "progression/map/ShowMapAnimationSequence.h"

#include "data/player/PlayerManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Localization.h"
#include "progression/ProgressionKeys.h"
#include "progression/ProgressionManager.h"
#include "progression/map/GobbertMap.h"
#include "progression/map/MapDialog.h"
#include "progression/map/MapPanAndZoom.h"
#include "progression/mapeffects/LevelClearedFloatingText.h"
#include "progression/mapeffects/MapParticlesHandler.h"
#include "shell/screen/UIBlocker.h"

namespace moonmill {

namespace {

constexpr float CloseUpZoom = 9;
constexpr float GobbertScale = 0.64f;
constexpr float ClearedTextHeight = 290;
constexpr float SparkleSeconds = 2;
constexpr float FireworkSeconds = 3;

// The block's own assets that take part in its reveal.
std::vector<engine::Ref<MapBaseAsset>> RevealedWith(const MapMainBuilding& block) {
  // Filters a local copy, so the block keeps its full list of children. An asset without a holder
  // must go, because the particles are placed at that holder.
  auto assets = block.Children();
  std::erase_if(assets, [](const auto& asset) { return !asset->ParticlesHolder; });
  return assets;
}

}  // namespace

void ShowMapAnimationSequence::Fields(engine::Archive& archive) {
  archive("AnimationStartDelay", AnimationStartDelay);
  archive("AnimationEndDelay", AnimationEndDelay);
  archive("CurrentBuildingParticlesStartDelay", CurrentBuildingParticlesStartDelay);
  archive("GobbertScaleOutDelay", GobbertScaleOutDelay);
  archive("GobbertScaleOutSpeed", GobbertScaleOutSpeed);
  archive("GobbertScaleOutEase", GobbertScaleOutEase);
  archive("GobbertScaleInDelay", GobbertScaleInDelay);
  archive("GobbertScaleInSpeed", GobbertScaleInSpeed);
  archive("GobbertScaleInEase", GobbertScaleInEase);
  archive("CameraTranslateEase", CameraTranslateEase);
  archive("CameraTranslateSpeed", CameraTranslateSpeed);
  archive("MaterialGum", MaterialGum);
}

void ShowMapAnimationSequence::TryExecute(engine::Callback<> callback) {
  if (_alreadyPlayed) return;
  // Set before the refresh, so whatever asks during it already finds the sequence running.
  _alreadyPlayed = _isSequenceRunning = true;
  _callback = std::move(callback);
  for (const auto& block : MapDialog::Instance->BlockMainBuildings) {
    if (block) block->Refresh();
  }

  const int level = ProgressionManager::Instance->GetCurrentProgressionLevelNumber();
  // `PlayCleared` uses this level's building unchecked, so a level with no building on the map
  // must take the plain branch.
  const bool onTheMap = static_cast<bool>(MapDialog::Instance->TryGetMapBuildingByLevel(level));
  if (level > 0 && onTheMap &&
      PlayerManager::Instance->GetFlag(ProgressionKeys::ShowClearedBuildingAnimation)) {
    PlayCleared(level);
  } else {
    PlayPlain(level);
  }
}

void ShowMapAnimationSequence::SetMapBubbleGum(int level) {
  // The half step puts the cut midway between two multiples of the grey step. Level 3 gives 8 *
  // 2.5 = 20, between 16 and 24, and a threshold of 1 - 20 / 255, about 0.92. Level 4 gives 28 and
  // about 0.89, so the threshold falls as the player advances.
  const float grey = static_cast<float>(MaskColorDifferenceValue) * (static_cast<float>(level) - 0.5f);
  MaterialGum->Material.SetFloat("_Threshold", 1 - grey / 255);
}

void ShowMapAnimationSequence::PlayPlain(int level) {
  // With no building for the level, Gobbert and the camera stay where they are, but the end is
  // still announced so that the caller can go on.
  if (const auto current = MapDialog::Instance->TryGetMapBuildingByLevel(level)) {
    MapParticlesHandler::Instance->RunCurrentLevelParticle(current->ParticlesHolder,
                                                           CurrentBuildingParticlesStartDelay);
    GobbertMap::Instance->SetGobbertPosition(current->GobbertPosition->WorldPosition());
    MapPanAndZoom::Instance->CenterOnPosition(current->CameraFollowedObject->WorldPosition());
  }
  // Listeners and the callback run while `IsSequenceRunning` is still true, here as in the cleared
  // branch.
  Announce();
  _isSequenceRunning = false;
  SetMapBubbleGum(level);
}

void ShowMapAnimationSequence::PlayCleared(int level) {
  // Paired with the `StopBlocking` in the sequence's completion; any new way out of this method
  // must unblock too.
  UIBlocker::Instance->StartBlocking();
  // Lowered before anything plays, so the same advance is not asked for again even if the sequence
  // is cut short.
  PlayerManager::Instance->SetFlag(ProgressionKeys::ShowClearedBuildingAnimation, false);
  const auto map = MapDialog::Instance;
  const auto camera = MapPanAndZoom::Instance;
  const auto unlock = map->TryGetMapBuildingByLevel(level);
  const auto cleared = map->TryGetMapBuildingByLevel(level - 1);
  const auto block = map->TryGetMainBuildingForLevel(level - 1);
  // If the cleared level is 11 and its block ends there, the block's unlock level is 12, which
  // equals `level`, and the whole block is uncovered too. A block with no unlock level compares
  // unequal and stays as it is.
  const bool blockCleared = map->GetUnlockLevelForMainBuilding(block) == level;

  // The refresh has just asked for this gum to go. These fades are the later ones, so they win.
  cleared->SetGumActive(true, 0);
  for (const auto& child : cleared->Children()) child->SetGumActive(true, 0);
  if (blockCleared) {
    block->SetGumActive(true, 0);
    for (const auto& child : RevealedWith(*block)) child->SetGumActive(true, 0);
  }
  // Holds the haze one level back until the uncovering step moves it on.
  SetMapBubbleGum(level - 1);
  GobbertMap::Instance->SetGobbertPosition(cleared->GobbertPosition->WorldPosition());
  // Read before the close-up changes it, so the end of the sequence can return to the player's
  // view.
  const float startingZoomValue = camera->GetZoomCurrentValue();

  // With the default fields the close-up starts at 1 second, the uncovering at 1.5, the move to
  // the next building at 4, the arrival at 4.5, the zoom back at 5.8 and the end at 6.4. The calls
  // start tweens that run beside the sequence, and the waits do not stretch with them. A
  // `CameraTranslateSpeed` above 0.5 would let the uncovering begin before the camera has arrived.
  engine::Sequence(this)
      .Wait(AnimationStartDelay)
      .Call({this,
             [this, camera, cleared] {
               camera->CenterOnPosition(cleared->CameraFollowedObject->WorldPosition(), CameraTranslateSpeed);
               camera->SetZoomCamera(CloseUpZoom, CameraTranslateSpeed);
             }})
      .Wait(0.5f)
      .Call({this,
             [this, cleared, block, blockCleared, level] {
               UncoverBuilding(cleared);
               if (blockCleared) UncoverBlock(block);
               SetMapBubbleGum(level);
             }})
      .Wait(2.5f)
      .Call({this,
             [this, camera, unlock] {
               camera->CenterOnPosition(unlock->CameraFollowedObject->WorldPosition(), CameraTranslateSpeed,
                                        0, CameraTranslateEase);
             }})
      .Wait(0.5f)
      .Call({this, [this, unlock] { ArriveAt(unlock); }})
      .Wait(1.3f)
      .Call({this, [this, camera,
                    startingZoomValue] { camera->SetZoomCamera(startingZoomValue, CameraTranslateSpeed); }})
      .Wait(AnimationEndDelay)
      .OnComplete({this, [this] {
                     Announce();
                     UIBlocker::Instance->StopBlocking();
                     _isSequenceRunning = false;
                   }});
}

void ShowMapAnimationSequence::UncoverBuilding(engine::Ref<MapBuilding> cleared) {
  cleared->SetGumActive(false);
  for (const auto& child : cleared->Children()) child->SetGumActive(false);
  LevelClearedFloatingText::Instance->Run(engine::Localization::Get("FloatingText_LevelCleared"),
                                          cleared->Object(), ClearedTextHeight);
  // Gone after 0.3 + 0.35 = 0.65 seconds by default, well before `ArriveAt` moves him three
  // seconds after this call.
  GobbertMap::Instance->ScaleTo(0, GobbertScaleOutSpeed)
      .With(GobbertScaleOutEase)
      .After(GobbertScaleOutDelay);
  MapParticlesHandler::Instance->RunLevelClearedParticles(cleared->ParticlesHolder, SparkleSeconds);
}

void ShowMapAnimationSequence::UncoverBlock(engine::Ref<MapMainBuilding> block) {
  const auto particles = MapParticlesHandler::Instance;
  block->SetGumActive(false);
  // Uses the same filter as the step that put the gum back, so exactly the children covered there
  // are uncovered here.
  for (const auto& child : RevealedWith(*block)) {
    particles->RunLevelClearedParticles(child->ParticlesHolder, SparkleSeconds);
    child->SetGumActive(false);
  }
  particles->RunLevelClearedParticles(block->ParticlesHolder, SparkleSeconds);
  particles->RunMapFireworkParticles(block->ParticlesHolder, FireworkSeconds);
}

void ShowMapAnimationSequence::ArriveAt(engine::Ref<MapBuilding> unlock) {
  MapParticlesHandler::Instance->RunLevelUnlockParticle(unlock->ParticlesHolder, SparkleSeconds);
  MapParticlesHandler::Instance->RunCurrentLevelParticle(unlock->ParticlesHolder,
                                                         CurrentBuildingParticlesStartDelay);
  // He is moved while his scale is zero, so the jump between buildings is not seen. Longer
  // scale-out times must still end before this point.
  GobbertMap::Instance->SetGobbertPosition(unlock->GobbertPosition->WorldPosition());
  GobbertMap::Instance->ScaleTo(GobbertScale, GobbertScaleInSpeed)
      .With(GobbertScaleInEase)
      .After(GobbertScaleInDelay);
}

void ShowMapAnimationSequence::Announce() {
  OnMapRevealSequenceComplete.Raise();
  // The member is emptied before the call, so the callback and what it captured are not kept
  // afterwards.
  std::exchange(_callback, {})();
}

}  // namespace moonmill
