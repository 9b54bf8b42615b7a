/*
 * Plays one reveal entry: puts it on the grid item, runs the skeleton, and waits until a tap may
 * end it. Appear starts a stage and sets a delay, after which ReadyToTap opens the gate that
 * AcceptTap checks. Derived boxes override these steps, and may answer a tap with another Appear
 * instead of OnComplete.
 */
#include "shop/boxes/LootboxSpineAnimation.h"

#include "engine/tween/Tweens.h"
#include "shell/audio/AudioManager.h"

namespace moonmill {

void LootboxSpineAnimation::Fields(engine::Archive& archive) {
  archive("LootboxAnimation", LootboxAnimation);
  archive("TapButton", TapButton);
  archive("GridItem", GridItem);
  archive("TapToContinueTimer", TapToContinueTimer);
  archive("TapToContinue", TapToContinue);
}

void LootboxSpineAnimation::RunAniamtion(std::shared_ptr<const GlimmetRevealEntryModel> entry,
                                         engine::Callback<> onComplete) {
  _revealEntryModel = std::move(entry);
  _onComplete = std::move(onComplete);
  TapButton->Object().SetActive(true);
  TapButton->OnClick.Add(this, &LootboxSpineAnimation::AcceptTap);
  LootboxAnimation->Object().SetActive(true);
  LootboxAnimation->OnEvent.Add(this, &LootboxSpineAnimation::AnimationEventHandler);
  Appear();
}

void LootboxSpineAnimation::Abort() {
  // Emptied first, because OnComplete below calls whatever callback is still held.
  _onComplete = {};
  RefuseTaps();
  OnComplete();
}

void LootboxSpineAnimation::Appear() {
  PutEntryOnGridItem();
  GridItem->Show();
  AudioManager::Instance->Play("potion");
  PlayThenLoop("appear", "idle");
  ReadyAfter(TapToContinueTimer);
}

void LootboxSpineAnimation::ScreenTaped() {
  GridItem->ShowParticles();
  OnComplete();
}

void LootboxSpineAnimation::OnComplete() {
  GridItem->Hide();
  LootboxAnimation->OnEvent.RemoveAll(this);
  LootboxAnimation->ClearAnimation();
  LootboxAnimation->Object().SetActive(false);
  TapButton->OnClick.RemoveAll(this);
  TapButton->Object().SetActive(false);
  // The member is emptied before the call, so a callback that starts the next entry through
  // RunAniamtion does not have its new `_onComplete` wiped afterwards.
  std::exchange(_onComplete, {})();
}

void LootboxSpineAnimation::PutEntryOnGridItem() {
  GridItem->InitializeLootboxItem(Entry().SpriteKey, Entry().Localization, LootboxAnimation,
                                  Entry().LocalizationOffsetY);
  GridItem->SetFlyingResourceKey(Entry().FlyingResourceKey);
}

void LootboxSpineAnimation::PlayThenLoop(const std::string& once, const std::string& loop) {
  LootboxAnimation->SetAnimation(once);
  LootboxAnimation->QueueAnimation(loop, true);
}

void LootboxSpineAnimation::ReadyAfter(float seconds) {
  RefuseTaps();
  CallAfter(seconds, &LootboxSpineAnimation::ReadyToTap);
}

void LootboxSpineAnimation::ReadyToTap() {
  _readyToTap = true;
  _tapToContinueTween = engine::ColorTo(TapToContinue, engine::Color(), 0.4f);
}

void LootboxSpineAnimation::AcceptTap() {
  if (!_readyToTap) return;
  // Closing the gate must come first: ScreenTaped may start a new stage, and RefuseTaps would then
  // cancel the ReadyToTap call just scheduled.
  RefuseTaps();
  ScreenTaped();
}

void LootboxSpineAnimation::RefuseTaps() {
  _readyToTap = false;
  CancelCalls(&LootboxSpineAnimation::ReadyToTap);
  // A running tween would go on colouring the label after it is cleared.
  _tapToContinueTween.Kill();
  TapToContinue->Color = {0, 0, 0, 0};
}

}  // namespace moonmill
