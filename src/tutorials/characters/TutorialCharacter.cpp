/*
 * Slides an object between two anchor positions with tweens. Setup parks it hidden and inactive;
 * showing activates it before the move, and hiding deactivates it only after the move has ended.
 */
#include "tutorials/characters/TutorialCharacter.h"

#include "engine/tween/Tweens.h"

namespace moonmill {

void TutorialCharacter::Fields(engine::Archive& archive) {
  archive("ShownAnchorPos", ShownAnchorPos);
  archive("HiddenAnchorPos", HiddenAnchorPos);
  archive("ShowAnimationTime", ShowAnimationTime);
}

void TutorialCharacter::Setup() {
  Object().SetPosition(HiddenAnchorPos);
  Object().SetActive(false);
}

void TutorialCharacter::ShowCharacter(const engine::Callback<>& callback, bool independentTimeScale) {
  Object().SetActive(true);
  engine::MoveTo(Object(), ShownAnchorPos, ShowAnimationTime)
      .Unscaled(independentTimeScale)
      .OnComplete(callback);
}

void TutorialCharacter::HideCharacter(const engine::Callback<>& callback, bool independentTimeScale) {
  // The object goes inactive before the callback runs, so a callback that shows the character
  // again isn't undone.
  const auto gone = [this, callback] {
    Object().SetActive(false);
    callback();
  };
  engine::MoveTo(Object(), HiddenAnchorPos, ShowAnimationTime)
      .Unscaled(independentTimeScale)
      .OnComplete({this, gone});
}

}  // namespace moonmill
