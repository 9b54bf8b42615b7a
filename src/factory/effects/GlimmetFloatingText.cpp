/*
 * Shows a text that drifts, changes size and colour, and then leaves. InitializeFloatingText
 * prepares an instance that may have been used before, starts its tweens and schedules Pool for
 * when the last of them is due to end.
 */
#include "factory/effects/GlimmetFloatingText.h"

#include "engine/math/Random.h"
#include "engine/tween/Tweens.h"

namespace moonmill {

void GlimmetFloatingText::Fields(engine::Archive& archive) {
  archive("Text", Text);
  archive("StartingSize", StartingSize);
  archive("EndSize", EndSize);
  archive("MinYStartingPosition", MinYStartingPosition);
  archive("MaxYStartingPosition", MaxYStartingPosition);
  archive("MinValue", MinValue);
  archive("MaxValue", MaxValue);
  archive("MinTimeToMove", MinTimeToMove);
  archive("MaxTimeToMove", MaxTimeToMove);
  archive("MinRotation", MinRotation);
  archive("MaxRotation", MaxRotation);
  archive("EaseY", EaseY);
  archive("EaseX", EaseX);
  archive("StartingColor", StartingColor);
  archive("EndColor", EndColor);
}

void GlimmetFloatingText::InitializeFloatingText(const std::string& text, engine::Ref<ObjectPool> pool,
                                                 float z) {
  constexpr float FadeDelay = 0.5f;
  engine::Random& chance = engine::Chance();
  _pool = pool;
  // The fade of its last use may have a frame left.
  engine::KillTweens(Text);
  Text->SetText(text);
  Text->Color = StartingColor;
  Object().SetActive(true);
  Object().SetPosition({0, chance.Range(MinYStartingPosition, MaxYStartingPosition), z});

  // Drawn once and shared, so that both axes of the drift and the scaling end together.
  const float seconds = chance.Range(MinTimeToMove, MaxTimeToMove);
  engine::SceneObject& label = Text->Object();
  label.SetScale(engine::Vec3::All(StartingSize));
  // The colour starts late and ends last: with 1 second drawn, the motion stops at 1 and the
  // colour at 1.5, which is also when Pool is called.
  engine::ColorTo(Text, EndColor, seconds).After(FadeDelay);
  engine::ScaleTo(label, EndSize, seconds);
  engine::MoveYTo(Object(), label.Position().Y + chance.Range(MinValue.Y, MaxValue.Y), seconds).With(EaseY);
  engine::MoveXTo(Object(), label.Position().X + chance.Range(MinValue.X, MaxValue.X), seconds).With(EaseX);
  label.SetRotation(chance.Range(MinRotation, MaxRotation));
  CallAfter(seconds + FadeDelay, &GlimmetFloatingText::Pool);
}

void GlimmetFloatingText::Pool() {
  // Without a pool, or when the pool does not take the object, hiding it still removes the text
  // from view.
  if (!_pool || !_pool->PoolObject(Object())) Object().SetActive(false);
}

}  // namespace moonmill
