#pragma once

#include "core/startup/Singleton.h"
#include "engine/render/Camera.h"
#include "engine/render/VirtualCamera.h"
#include "engine/tween/Ease.h"

namespace moonmill {

// The map's camera: a drag pans it, and a pinch or the wheel zooms. The zoom is the orthographic size.
class MapPanAndZoom : public Singleton<MapPanAndZoom> {
 public:
  engine::Ref<engine::Camera> Camera;
  engine::Ref<engine::VirtualCamera> VCamera;
  // Takes over while the decoration picker is open.
  engine::Ref<engine::VirtualCamera> DecorationsCamera;
  float MinZoom = 0;
  float MaxZoom = 15;

  void Fields(engine::Archive& archive) override;

  void ZoomCamera(float increment);
  // `speed` is in seconds. Only a change that takes none is clamped.
  void SetZoomCamera(float newValue, float speed = 0, float startDelay = 0,
                     engine::Ease ease = engine::Ease::Linear);
  float GetZoomCurrentValue() const { return VCamera->OrthographicSize; }
  // `MinZoom`, or more on a picture narrower than 9:16, which would otherwise show less than it is meant to.
  float ClosestZoom() const;
  void CenterOnPosition(engine::Vec3 position, float moveDuration = 0, float startDelay = 0,
                        engine::Ease ease = engine::Ease::Linear);
  // Locked, it ignores the player; tweens still run.
  void SetLock(bool isLocked) { _isLocked = isLocked; }
  static bool IsClickOverUI();

 private:
  void OnStart() override { ZoomCamera(MaxZoom); }
  void OnUpdate() override;
  void Pinch();
  void Pan();
  engine::Vec2 PointerInWorld() const;

  engine::Vec2 _dragOrigin;
  bool _isLocked = false;
  bool _isOverUi = false;
};

}  // namespace moonmill
