/*
 * Runs a box through two stages with one counter: 0 before it appears, 1 while it stands closed, 2
 * once it is open. A tap at 1 calls Appear again, which opens the box; at other counts the base
 * class handles the tap.
 */
#include "shop/boxes/DoubleStageLootboxSpineAnimation.h"

#include "shell/audio/AudioManager.h"

namespace moonmill {

void DoubleStageLootboxSpineAnimation::Fields(engine::Archive& archive) {
  LootboxSpineAnimation::Fields(archive);
  archive("Background", Background);
  archive("TapToContinueTimerSecondStage", TapToContinueTimerSecondStage);
}

void DoubleStageLootboxSpineAnimation::Appear() {
  // The test sees the old value and the counter moves on at once, so the first call leaves the 1
  // that ScreenTaped looks for.
  if (_stageIndex++ == 0) {
    PutEntryOnGridItem();
    FirstStageBehaviour();
  } else {
    SecondStageBehaviour();
  }
}

void DoubleStageLootboxSpineAnimation::FirstStageBehaviour() {
  Background->SetActive(true);
  PlayThenLoop("appear", "idle_01");
  ReadyAfter(TapToContinueTimer);
}

void DoubleStageLootboxSpineAnimation::SecondStageBehaviour() {
  GridItem->Show();
  AudioManager::Instance->Play("lootbox_open");
  PlayThenLoop("open_box", "open_box_idle");
  ReadyAfter(TapToContinueTimerSecondStage);
}

void DoubleStageLootboxSpineAnimation::ScreenTaped() {
  if (_stageIndex == 1) return Appear();
  LootboxSpineAnimation::ScreenTaped();
}

void DoubleStageLootboxSpineAnimation::OnComplete() {
  // Without the reset the next entry would skip the closed box and its own set-up.
  _stageIndex = 0;
  Background->SetActive(false);
  LootboxSpineAnimation::OnComplete();
}

}  // namespace moonmill
