/*
 * Answers a failed tap with a pooled floating notice that the bottle is full.
 */
#include "factory/controls/CollectManualGlimmetButton.h"

#include "engine/ui/Localization.h"
#include "factory/effects/GlimmetFloatingText.h"
#include "shell/screen/PoolInstances.h"

namespace moonmill {

void CollectManualGlimmetButton::ClickedFail() {
  const auto pool = GameplayUIPoolInstance::Instance->GameplayUIPool;
  const auto notice = pool->GetObjectForType("FloatingFullBottle", Object());
  if (!notice) return;
  // A pooled object may carry a scale from earlier use, so it is reset before the text starts.
  notice->SetScale(engine::Vec3::All(1));
  notice->Get<GlimmetFloatingText>()->InitializeFloatingText(
      engine::Localization::Get("FloatingText_BottleFull"), pool);
}

}  // namespace moonmill
