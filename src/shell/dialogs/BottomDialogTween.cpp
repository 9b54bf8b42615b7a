/*
 * Slides the sheet between its open height and `OutPosition` and raises an action as each slide
 * ends, while the base class does its own showing and hiding and supplies the returned value.
 * `OnEnable` has to come before a slide, since it works out the open height.
 */
#include "shell/dialogs/BottomDialogTween.h"

#include "engine/scene/Engine.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "shell/screen/UIManager.h"

namespace moonmill {

void BottomDialogTween::Fields(engine::Archive& archive) {
  PanelGameObject::Fields(archive);
  archive("PanelRect", PanelRect);
  archive("OutPosition", OutPosition);
  archive("OnCompleteShowTween", OnCompleteShowTween);
  archive("OnCompleteHideTween", OnCompleteHideTween);
}

float BottomDialogTween::StartShowing() {
  // A sheet reversed midway must drop its old slide, or two would move it at once.
  _slide.Kill();
  _slide = engine::MoveYTo(PanelRect, _openHeight, InDuration)
               .With(engine::Ease::OutBack)
               .OnComplete({this, [this] { OnCompleteShowTween.Raise(); }});
  return PanelGameObject::StartShowing();
}

float BottomDialogTween::StartHiding() {
  _slide.Kill();
  _slide = engine::MoveYTo(PanelRect, OutPosition, OutDuration)
               .With(engine::Ease::InBack)
               .OnComplete({this, [this] { OnCompleteHideTween.Raise(); }});
  return PanelGameObject::StartHiding();
}

void BottomDialogTween::OnEnable() {
  // A negative height means not measured yet; later enablings keep the first result.
  if (_openHeight >= 0) return;
  float height = engine::Canvas::ReferenceSize.Y;
  // Take a reference height of 1920. A screen of 2400 with a canvas of 2000 gives 0.7 × 2000 =
  // 1400, while a screen of 1280 keeps the reference and gives 1344.
  if (engine::Screen::Height() >= height)
    height = std::min(engine::Screen::Height(), UIManager::Instance->CanvasHeight());
  _openHeight = ScreenShare * height;
  PanelRect->SetSize({PanelRect->Size().X, _openHeight});
}

}  // namespace moonmill
