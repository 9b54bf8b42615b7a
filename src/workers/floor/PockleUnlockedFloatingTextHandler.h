/*
 * Shows a localized text at the place of a given scene object, using one container and one text
 * for all calls.
 */
#pragma once

#include "core/startup/Singleton.h"
#include "engine/Kernel.h"
#include "engine/ui/Localization.h"
#include "factory/effects/GlimmetFloatingText.h"

namespace moonmill {

// Lets one text float up from wherever it is asked to.
class PockleUnlockedFloatingTextHandler : public Singleton<PockleUnlockedFloatingTextHandler> {
 public:
  std::string localizationKey;
  engine::Ref<GlimmetFloatingText> FloatingText;
  engine::Ref<engine::SceneObject> Container;

  void Fields(engine::Archive& archive) override {
    archive.Asset<engine::TextKey>("localizationKey", localizationKey);
    archive("FloatingText", FloatingText);
    archive("Container", Container);
  }

  void RunFloatingText(engine::Ref<engine::SceneObject> target) {
    // Moved before the text starts. The position is read once, so the container does not follow a
    // target that moves afterwards.
    Container->SetWorldPosition(target->WorldPosition());
    // The key is looked up on each run, not stored as translated text.
    FloatingText->InitializeFloatingText(engine::Localization::Get(localizationKey), {});
  }
};

}  // namespace moonmill
