#pragma once

#include "engine/Kernel.h"

namespace moonmill {

// Keeps its rectangle's anchors on the part of the screen that notches and rounded corners leave free.
class SafeArea : public engine::Component {
 public:
  // The safe area last read, in screen pixels.
  static inline engine::Static<engine::Rect> CurrentSA;
  static inline engine::Event<> OnUpdated;

  bool ConformX = true;
  bool ConformY = true;

  void Fields(engine::Archive& archive) override;

  void Refresh();
  static engine::Rect GetSafeArea();

 protected:
  virtual void ApplySafeArea(engine::Rect area);

 private:
  void OnCreate() override { Refresh(); }
  void OnUpdate() override { Refresh(); }

  engine::Rect _lastSafeArea;
};

}  // namespace moonmill
