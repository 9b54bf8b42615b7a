#pragma once

#include "engine/scene/Component.h"

namespace engine {

// Fades, or switches off, all the interface at and below its object.
class CanvasGroup : public Component {
 public:
  // When off, controls do nothing, but they look as before and still stop touches.
  bool Interactable = true;
  // When off, touches pass through.
  bool BlocksRaycasts = true;

  void Fields(Archive& archive) override {
    archive("Alpha", _alpha);
    archive("Interactable", Interactable);
    archive("BlocksRaycasts", BlocksRaycasts);
    archive.Action("SetInteractable", &CanvasGroup::SetInteractable);
  }

  void SetInteractable(bool interactable) { Interactable = interactable; }
  uint32_t Marks() const override { return mark::CanvasGroup; }
  float Alpha() const { return _alpha; }
  void SetAlpha(float alpha) { _alpha = Clamp01(alpha); }

 private:
  float _alpha = 1;
};

}  // namespace engine
