#pragma once

#include "engine/Kernel.h"
#include "factory/effects/Rotate.h"

namespace moonmill {

// Sits at the screen's edge, turned towards a target on the floor, while that is out of sight.
class PointerIndicator : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> Content;
  // Points right when it is not turned.
  engine::Ref<engine::SceneObject> RotatableContent;
  // How many pixels beyond an edge the target must be.
  float DisableAtDistance = 0;

  void Fields(engine::Archive& archive) override;

  virtual void Initialize(engine::Ref<engine::SceneObject> target);
  virtual void Refresh();
  virtual void Rotate(engine::Vec2 from, engine::Vec2 to);
  // Degrees, from 0 up to 360.
  virtual float GetAngleFromVectorFloat(engine::Vec2 dir) const;
  virtual void RefreshContent();
  virtual int GetPointerId() const { return _instanceId; }
  virtual void DisposePointer();
  virtual void SetActive(bool value) { Content->SetActive(value); }
  virtual bool IsActive() const { return Content->ActiveSelf(); }

 protected:
  void OnEnable() override;
  void OnDisable() override;

  engine::Ref<engine::SceneObject> _target;
  bool _isTargetOffCamera = false;
  bool _initialized = false;
  bool _forceDisableContent = false;

 private:
  static inline engine::Static<int> _lastInstanceId;

  int _instanceId = ++*_lastInstanceId;
};

}  // namespace moonmill
