#pragma once

#include "engine/Kernel.h"
#include "engine/ui/PointerHandlers.h"

namespace moonmill {

// A bar that lets pieces through for a while when it is pressed.
class Gate : public engine::Component, public engine::ColliderPointerHandler {
 public:
  float OpenDuration = 0;

  void Fields(engine::Archive& archive) override { archive("OpenDuration", OpenDuration); }

  void OnColliderPress() override;
  bool WantsTaps() const override { return !_isOpen; }

 private:
  void CloseGate() { SetOpen(false); }
  void SetOpen(bool open);

  bool _isOpen = false;
};

}  // namespace moonmill
