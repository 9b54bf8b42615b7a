/*
 * Runs a two-tap box, where the first tap opens the card and the second, once "item_appear" has
 * raised the index to 2, ends the reveal.
 */
#include "shop/boxes/PockleLootboxSpineAnimation.h"

#include "shell/audio/AudioManager.h"

namespace moonmill {

void PockleLootboxSpineAnimation::Fields(engine::Archive& archive) {
  PockleCardSpineAnimation::Fields(archive);
  archive("ContainersParent", ContainersParent);
  archive("NameLabelCanvasGroup", NameLabelCanvasGroup);
  archive("PockleInfoHLG", PockleInfoHLG);
}

void PockleLootboxSpineAnimation::Appear() {
  if (_currentIndex == 0) return ShowClosedBox();
  AudioManager::Instance->Play("lootbox_open");
  PlayThenLoop("open_box", "idle_nocover");
  ReadyAfter(TapToContinueOnUnlockPockle);
}

void PockleLootboxSpineAnimation::ScreenTaped() {
  // The pointer cast gives null for another kind of entry, so the box simply closes, where Cards
  // would throw.
  const auto* cards = dynamic_cast<const GlimmetRevealPockleEntryModel*>(&Entry());
  if (_currentIndex < 2 && cards && cards->GetEntriesAmount() > 0) return Appear();
  OnComplete();
}

void PockleLootboxSpineAnimation::ShowCard(bool isNew) {
  PockleCardSpineAnimation::ShowCard(isNew);
  ShowBonusAndSkill();
  PockleInfoHLG->Rebuild();
}

}  // namespace moonmill
