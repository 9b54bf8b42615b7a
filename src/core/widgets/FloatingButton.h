#pragma once

#include "engine/Kernel.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace moonmill {

class AudioAction;

// Bobs up and down, and squashes when tapped.
class FloatingButton : public engine::Component {
 public:
  engine::Ref<AudioAction> PushAudio;
  engine::Ref<AudioAction> FullAudio;
  // What moves.
  engine::Ref<engine::SceneObject> CollectParent;
  int MoveAmount = 0;
  float MoveDuration = 0;
  engine::Vec3 ScaleTo = engine::Vec3::All(1);
  float ScaleToDuration = 0;
  engine::Ease ScaleToEase = engine::Ease::OutQuad;
  float ScaleBackDuration = 0;
  engine::Ease ScaleBackEase = engine::Ease::OutQuad;

  void Fields(engine::Archive& archive) override;

  // Starts the bobbing, once.
  virtual void Initialize();
  // A tap during the squash only makes its sound.
  void TryClick(bool forceClick = false);
  void Stop() { _idleTween.SetTimeScale(0); }
  void Resume() { _idleTween.SetTimeScale(1); }
  void PlayAudio(bool hasRoom);

 protected:
  void OnStart() override { Initialize(); }

  virtual bool CanClick() { return true; }
  virtual void Clicked() {}
  virtual void ClickedFail() {}

 private:
  engine::Tween _squash;
  engine::Tween _idleTween;
};

}  // namespace moonmill
