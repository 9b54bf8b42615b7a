/*
 * Passes the configured prefab, id, parent and offset to the shared bubble manager when its action
 * fires. The text is looked up from its key at each trigger, so it follows the localization in
 * force at that moment.
 */
#include "shell/widgets/TriggerInfoBubble.h"

#include "core/widgets/InfoBubbleManager.h"
#include "engine/ui/Localization.h"

namespace moonmill {

void TriggerInfoBubble::Fields(engine::Archive& archive) {
  archive("PrefabName", PrefabName);
  archive("Id", Id);
  archive("ParentTransform", ParentTransform);
  archive("Offset", Offset);
  archive.Asset<engine::TextKey>("LocalizationKey", LocalizationKey);
  archive.Action("TriggerBubble", &TriggerInfoBubble::TriggerBubble);
}

void TriggerInfoBubble::TriggerBubble() {
  InfoBubbleManager::Instance->TriggerInfoBubble(
      PrefabName, Id, ParentTransform, engine::Localization::Get(LocalizationKey), Offset.X, Offset.Y);
}

}  // namespace moonmill
