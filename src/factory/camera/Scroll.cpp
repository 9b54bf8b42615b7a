/*
 * Moves the main camera along Y between two limits. Finger drags, tweens and screen changes end in
 * the vector form of `SetScrollPosition`, which does the clamping. A drag keeps the floor point
 * under the finger in place. It waits for `Initialize`, which runs once everything is loaded, and
 * for the lock, which a tutorial, panels and the map screen switch.
 */
#include "factory/camera/Scroll.h"

#include <algorithm>

#include "core/helpers/LogHelper.h"
#include "core/panels/PanelsEvents.h"
#include "core/startup/DependencyManager.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Raycast.h"
#include "progression/TutorialGate.h"
#include "shell/navigation/GameStateManager.h"
#include "tutorials/TutorialsEvents.h"

namespace moonmill {

namespace {

bool IsOverScrollBlocker() {
  // Any hit counts, not only the front one, so a blocker works beneath other interface too.
  return std::ranges::any_of(engine::RaycastUi(engine::Input::PointerPosition()),
                             [](const auto& hit) { return hit->Name == "BlockUI"; });
}

}  // namespace

void Scroll::Fields(engine::Archive& archive) {
  archive("PanelManager", PanelManager);
  archive("LastTutorialToUnlockScroll", LastTutorialToUnlockScroll);
  archive("target", target);
  archive("customPosition", customPosition);
  archive.Action("SetScroll", &Scroll::SetScroll);
}

void Scroll::OnEnable() {
  TutorialsEvents::OnTutorialCompleted.Add(this, &Scroll::TutorialCompleted);
  PanelsEvents::OnPanelShown.Add(this, &Scroll::PanelShown);
  PanelsEvents::OnPanelHidden.Add(this, &Scroll::PanelHidden);
  DependencyManager::OnEverythingLoaded.Add(this, &Scroll::Initialize);
  GameStateManager::OnGameStateChanged.Add(
      this, [this](GameState state) { ScreenChanged(state == GameState::MAP); });
}

void Scroll::OnDisable() {
  TutorialsEvents::OnTutorialCompleted.RemoveAll(this);
  PanelsEvents::OnPanelShown.RemoveAll(this);
  PanelsEvents::OnPanelHidden.RemoveAll(this);
  DependencyManager::OnEverythingLoaded.RemoveAll(this);
  GameStateManager::OnGameStateChanged.RemoveAll(this);
}

void Scroll::Initialize() {
  _isLocked = !TutorialGate::IsCompleted(LastTutorialToUnlockScroll);
  // The camera's place at this moment becomes the lower limit and replaces one set earlier.
  _minPosition = engine::Camera::Main()->Object().Position();
  _isInit = true;
}

void Scroll::OnUpdate() {
  if (!_isInit || _isLocked || engine::Input::TouchCount() != 1) {
    // With the hold dropped, a drag that a second finger or a lock interrupts does not resume; it
    // takes a new touch.
    _heldHeight.reset();
    return;
  }
  const auto camera = engine::Camera::Main();
  const engine::Touch touch = engine::Input::Touches().front();
  const float height = camera->ScreenToWorld({touch.Position, Distance}).Y;
  if (touch.Phase == engine::TouchPhase::Began) {
    // A touch that begins over a blocker holds nothing, so its later moves are ignored as well.
    _heldHeight = IsOverScrollBlocker() ? std::nullopt : std::optional(height);
  } else if (touch.Phase == engine::TouchPhase::Moved && _heldHeight) {
    // Moves by how far the held point has slipped: held at 8 and now reading 7, the camera rises
    // by 1, which brings 8 back under the finger.
    SetScrollPosition(camera->Object().Position().Y + *_heldHeight - height);
  }
}

void Scroll::SetScrollPosition(engine::Vec3 targetPosition, float speed, engine::Ease ease,
                               const engine::Callback<>& onComplete, float startDelay) {
  const auto camera = engine::Camera::Main();
  if (!camera) {
    LogHelper::LogWarning("Unable to scroll to position. Null camera reference");
    return;
  }
  // The upper limit may still lie below the lower one, and the clamp needs ordered bounds.
  if (_maxPosition.Y < _minPosition.Y) _maxPosition = _minPosition;
  engine::Vec3 place = camera->Object().Position();
  // Only the height comes from the target; X and Z stay the camera's own.
  place.Y = engine::Clamp(targetPosition.Y, _minPosition.Y, _maxPosition.Y);
  if (speed > 0) {
    engine::MoveTo(camera->Object(), place, speed).With(ease).After(startDelay).OnComplete(onComplete);
  } else {
    camera->Object().SetPosition(place);
    onComplete();
  }
}

void Scroll::SetScrollPosition(float y, float speed, engine::Ease, const engine::Callback<>& onComplete,
                               float startDelay) {
  SetScrollPosition(engine::Vec3(0, y), speed, engine::Ease::Linear, onComplete, startDelay);
}

void Scroll::SetScroll() { SetScrollPosition(target ? target->WorldPosition().Y : customPosition, 1); }

void Scroll::TrySetMaxPosition(engine::Vec3 possibleMaxPosition) {
  if (possibleMaxPosition.Y >= _maxPosition.Y) _maxPosition = possibleMaxPosition;
}

void Scroll::SetLock(bool value) {
  // Panels and screen changes come through here too, so closing a panel cannot free the floor
  // before the tutorial does.
  if (TutorialGate::IsCompleted(LastTutorialToUnlockScroll)) _isLocked = value;
}

void Scroll::TutorialCompleted(const std::string& tutorialId) {
  if (tutorialId == LastTutorialToUnlockScroll) _isLocked = false;
}

void Scroll::PanelHidden() {
  // While another panel is still active, the floor stays locked.
  if (!PanelManager->GetActivePanel()) SetLock(false);
}

void Scroll::ScreenChanged(bool toMap) {
  engine::Input::SetMultiTouch(toMap);
  // This 0 is clamped like other targets: with a lower limit of 6.1 the camera lands at 6.1.
  SetScrollPosition(0.0f);
  SetLock(toMap);
}

}  // namespace moonmill
