#pragma once

#include "core/panels/PanelGameObject.h"
#include "engine/tween/Tween.h"

namespace moonmill {

// A sheet that slides up over the lower part of the screen. `PanelRect` hangs by its top edge from the
// screen's bottom.
class BottomDialogTween : public PanelGameObject {
 public:
  engine::Ref<engine::SceneObject> PanelRect;
  float OutPosition = 0;
  engine::Actions OnCompleteShowTween;
  engine::Actions OnCompleteHideTween;

  void Fields(engine::Archive& archive) override;

  float StartShowing() override;
  float StartHiding() override;

 private:
  static constexpr float ScreenShare = 0.7f;

  void OnEnable() override;

  float _openHeight = -1;
  engine::Tween _slide;
};

}  // namespace moonmill
