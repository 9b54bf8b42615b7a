/*
 * Resets one reusable label to its starting look, then scales, raises and recolours it side by
 * side and hides it after `MoveTime`. The component's own object is told to follow the building,
 * while the label rises in local space, so the two movements do not fight.
 */
#include "progression/mapeffects/LevelClearedFloatingText.h"

#include "engine/tween/Tweens.h"
#include "factory/camera/FollowGameplayCamera.h"

namespace moonmill {

void LevelClearedFloatingText::Fields(engine::Archive& archive) {
  archive("Text", Text);
  archive("StartingSize", StartingSize);
  archive("EndSize", EndSize);
  archive("TranslateValue", TranslateValue);
  archive("MoveTime", MoveTime);
  archive("EaseY", EaseY);
  archive("StartingColor", StartingColor);
  archive("EndColor", EndColor);
}

void LevelClearedFloatingText::Run(const std::string& text, engine::Ref<engine::SceneObject> followedObject,
                                   float yOffset) {
  Object().Get<FollowGameplayCamera>()->ObjectToFollow = followedObject;
  Text->SetText(text);
  Text->Color = StartingColor;
  engine::SceneObject& words = Text->Object();
  words.SetActive(true);
  words.SetScale(engine::Vec3::All(StartingSize));
  words.SetLocalPosition({0, yOffset});

  engine::ScaleTo(words, EndSize, MoveTime);
  // The end is measured from the offset: 290 with a `TranslateValue` of 100 rises to 390.
  engine::MoveYTo(words, yOffset + TranslateValue, MoveTime, engine::Space::Local).With(EaseY);
  engine::ColorTo(Text, EndColor, MoveTime).After(0.5f);
  CallAfter(MoveTime, &LevelClearedFloatingText::Disable);
}

}  // namespace moonmill
