#pragma once

#include "core/startup/Singleton.h"
#include "shell/hud/TopHud.h"

namespace moonmill {

// Sits on the main canvas and measures it, again whenever the window changes shape.
class UIManager : public Singleton<UIManager> {
 public:
  static inline engine::Event<> OnCanvasHeightSet;

  engine::Ref<engine::SceneObject> TopHud;

  void Fields(engine::Archive& archive) override { archive("TopHud", TopHud); }

  // In canvas units; 0 until the first frame.
  float CanvasHeight() const { return _canvasHeight; }
  float CanvasWidth() const { return _canvasWidth; }

  void ShowTopHud() { TopHud->SetActive(true); }
  void HideTopHud() { TopHud->SetActive(false); }

 private:
  void OnStart() override { Measure(); }
  void OnUpdate() override { Measure(); }
  void Measure();

  float _canvasHeight = 0;
  float _canvasWidth = 0;
};

}  // namespace moonmill
