/*
 * Starts a text's colour change and rise together, then hands its object back to the pool it was
 * given. Each use must pass the pool again, because returning forgets it.
 */
#include "core/widgets/FloatingText.h"

#include "engine/tween/Tweens.h"

namespace moonmill {

void FloatingText::Fields(engine::Archive& archive) {
  archive("Text", Text);
  archive("AmountToMove", AmountToMove);
  archive("TimeToMove", TimeToMove);
  archive("StartingColor", StartingColor);
  archive("EndColor", EndColor);
}

void FloatingText::InitializeFloatingText(std::string_view text, engine::Ref<ObjectPool> pool) {
  _pool = pool;
  Object().SetActive(true);
  if (Text) {
    Text->SetText(text);
    Text->Color = StartingColor;
    engine::ColorTo(Text, EndColor, TimeToMove);
    engine::MoveYTo(Object(), Text->Object().LocalPosition().Y + AmountToMove, TimeToMove,
                    engine::Space::Local);
  }
  // Half a second longer than the tweens, so with a `TimeToMove` of 1 the object goes back after
  // 1.5 seconds.
  CallAfter(TimeToMove + 0.5f, &FloatingText::ReturnToPool);
}

void FloatingText::ReturnToPool() {
  // Emptied before the object is handed over, so a second call does nothing.
  if (const auto pool = std::exchange(_pool, {})) pool->PoolObject(Object());
}

}  // namespace moonmill
