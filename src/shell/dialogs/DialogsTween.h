/*
 * Pairs a fade and a scale tween with the base panel's show and hide. The handle of each is kept
 * so that the next call can stop it before starting another.
 */
#pragma once

#include "core/panels/PanelGameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace moonmill {

// A pop-up that grows and fades in.
class DialogsTween : public PanelGameObject {
 public:
  engine::Actions OnCompleteShowTween;
  engine::Actions OnCompleteHideTween;

  void Fields(engine::Archive& archive) override;

  float StartShowing() override;
  float StartHiding() override;

 private:
  void Fade(float alpha, float seconds, engine::Ease ease);
  void Scale(float scale, float seconds, engine::Ease ease, engine::Callback<> onComplete);

  engine::Tween _fade;
  engine::Tween _scale;
};

}  // namespace moonmill
