#pragma once

#include "core/panels/PanelsManager.h"
#include "core/startup/Singleton.h"
#include "engine/Kernel.h"
#include "engine/tween/Ease.h"

namespace moonmill {

// Moves the floor camera up and down: by one finger unless locked, and on request always.
class Scroll : public Singleton<Scroll> {
 public:
  // From the camera to the floor.
  static constexpr float Distance = 25;

  engine::Ref<PanelsManager> PanelManager;
  std::string LastTutorialToUnlockScroll = "01_FTUE_3";
  // Where `SetScroll` goes: to the target or, without one, to that height.
  engine::Ref<engine::SceneObject> target;
  float customPosition = 0;

  void Fields(engine::Archive& archive) override;

  // `speed` is the move's length in seconds. At 0 the move and the callback come at once.
  void SetScrollPosition(engine::Vec3 targetPosition, float speed = 0,
                         engine::Ease ease = engine::Ease::Linear, const engine::Callback<>& onComplete = {},
                         float startDelay = 0);
  // Always linear, whatever ease is given.
  void SetScrollPosition(float y, float speed = 0, engine::Ease ease = engine::Ease::Linear,
                         const engine::Callback<>& onComplete = {}, float startDelay = 0);
  void SetScroll();

  // The upper limit only rises.
  void TrySetMaxPosition(engine::Vec3 possibleMaxPosition);
  void SetMinPosition(engine::Vec3 minPosition) { _minPosition = minPosition; }

  // Does nothing until `LastTutorialToUnlockScroll` is completed.
  void SetLock(bool value);
  bool IsLocked() const { return _isLocked; }

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;

  void Initialize();
  void TutorialCompleted(const std::string& tutorialId);
  void PanelShown() { SetLock(true); }
  void PanelHidden();
  void ScreenChanged(bool toMap);

  bool _isLocked = false;
  bool _isInit = false;
  engine::Vec3 _minPosition;
  engine::Vec3 _maxPosition;
  // The height of the point of the floor that the finger holds; nothing while it holds none.
  std::optional<float> _heldHeight;
};

}  // namespace moonmill
