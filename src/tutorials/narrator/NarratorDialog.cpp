/*
 * Walks an index through the entries of a conversation. An entrance or exit of the spider moves on
 * by itself when its animation ends, while a line waits for SetNextDialog. After the last line the
 * characters leave, and OnUpdate closes the panel when it is this panel's turn.
 * InitializeNarrators has to come first, as it also resets what an earlier conversation left
 * behind.
 */
#include "tutorials/narrator/NarratorDialog.h"

#include "core/panels/PanelsEvents.h"
#include "core/panels/PanelsManager.h"
#include "engine/text/Strings.h"
#include "engine/tween/Tweens.h"

namespace moonmill {

void BubbleConfig::Fields(engine::Archive& archive) {
  archive("TextColor", TextColor);
  archive("TapToContinueColor", TapToContinueColor);
  archive("Pivot", Pivot);
  archive("DialogPosition", DialogPosition);
  archive("BubbleSprite", BubbleSprite);
  archive("BubbleEdge", BubbleEdge);
}

void NarratorDialog::Fields(engine::Archive& archive) {
  archive("TarrowbySkeleton", TarrowbySkeleton);
  archive("SpiderSkeleton", SpiderSkeleton);
  archive("TextLabel", TextLabel);
  archive("TapToContinueLabel", TapToContinueLabel);
  archive("DialogBubble", DialogBubble);
  archive("DialogBubbleImage", DialogBubbleImage);
  archive("BubbleConfigs", BubbleConfigs);
  archive.Action("SetNextDialog", &NarratorDialog::SetNextDialog);
}

void NarratorDialog::InitializeNarrators(NarratorLines configs, engine::Callback<> callback,
                                         int panelManagerId) {
  _configs = std::move(configs);
  _callback = std::move(callback);
  _panelManagerId = panelManagerId;
  _index = -1;
  _spiderShown = false;
  _canGoNext = false;
  _narratorHasLeft = false;
  // The last conversation may have been cut short.
  DialogBubble->SetScale({});
  SpiderSkeleton->ClearAnimation();
  TarrowbySkeleton->SetAnimation("appear", false, {this, &NarratorDialog::TakeNextEntry});
}

void NarratorDialog::TakeNextEntry() {
  // The index starts at -1, so the first call takes entry 0.
  if (++_index >= std::ssize(_configs)) return;
  const NarratorConfig& entry = *_configs[_index];
  if (const auto* entrance = dynamic_cast<const ShowSpider*>(&entry); entrance && !_spiderShown) {
    CallAfter(entrance->Delay, &NarratorDialog::SpiderAppears);
  } else if (dynamic_cast<const HideSpider*>(&entry) && _spiderShown) {
    _spiderShown = false;
    SpiderSkeleton->SetAnimation("disappear", false, {this, &NarratorDialog::TakeNextEntry});
  } else {
    ShowLine(entry);
  }
}

void NarratorDialog::SpiderAppears() {
  _spiderShown = true;
  SpiderSkeleton->SetAnimation("appear", false, {this, &NarratorDialog::TakeNextEntry});
}

void NarratorDialog::ShowLine(const NarratorConfig& line) {
  ApplyBubble(line.TarrowbyTalking);
  // Taps count only once the bubble has grown to full size, so a tap during these 0.25 seconds is
  // ignored.
  engine::ScaleTo(DialogBubble, 1, 0.25f).With(engine::Ease::OutBack).OnComplete({this, [this] {
                                                                                    _canGoNext = true;
                                                                                  }});
  TextLabel->SetText(engine::Localization::Get(line.LocalizationKey));
  if (!line.TarrowbyAnimation.empty()) {
    // "a,b" gives two names: "a" plays once and "b" is queued to loop. A single "a" loops at once.
    const auto names = engine::Split(line.TarrowbyAnimation, ',');
    TarrowbySkeleton->SetAnimation(names[0], names.size() == 1);
    if (names.size() > 1) TarrowbySkeleton->QueueAnimation(names[1], true);
  }
  if (!line.SpiderAnimation.empty()) SpiderSkeleton->SetAnimation(line.SpiderAnimation, true);
}

void NarratorDialog::ApplyBubble(bool tarrowbyTalking) {
  // Needs both styles in the list, because at() throws when the index is out of range.
  const BubbleConfig& style = BubbleConfigs.at(tarrowbyTalking ? 0 : 1);
  TextLabel->Color = style.TextColor;
  TapToContinueLabel->Color = style.TapToContinueColor;
  DialogBubble->SetPivot(style.Pivot);
  DialogBubble->SetLocalPosition(style.DialogPosition);
  DialogBubbleImage->Sprite = style.BubbleSprite;
  // Compares addresses, so the style must stay a reference into the list. A copy would match no
  // entry and hide both tails.
  for (const BubbleConfig& other : BubbleConfigs) other.BubbleEdge->SetActive(&other == &style);
}

void NarratorDialog::SetNextDialog() {
  // Uses up the permission, so a second tap while the bubble shrinks can't skip an entry.
  if (!std::exchange(_canGoNext, false)) return;
  const engine::Tween shrink = engine::ScaleTo(DialogBubble, 0, 0.2f).With(engine::Ease::InBack);
  // With three entries, index 1 gives 2 < 3 and the next entry follows. Index 2 gives 3 < 3, which
  // is false, so the farewell begins.
  if (_index + 1 < std::ssize(_configs)) {
    shrink.OnComplete({this, &NarratorDialog::TakeNextEntry});
  } else if (_spiderShown) {
    SpiderSkeleton->SetAnimation("disappear");
    // The spider starts to leave first, and Tarrowby follows after this delay.
    CallAfter(0.63, &NarratorDialog::NarratorLeaves);
  } else {
    NarratorLeaves();
  }
}

void NarratorDialog::NarratorLeaves() {
  // Only notes that the animation has ended. OnUpdate does the closing, as it can try again on
  // later frames.
  TarrowbySkeleton->SetAnimation("disappear", false, {this, [this] { _narratorHasLeft = true; }});
}

// Another panel may have come on top meanwhile. Closing that one would leave this one up, empty, for good.
void NarratorDialog::OnUpdate() {
  if (_narratorHasLeft && Object().GetInParents<PanelsManager>()->WouldClose(Object())) DoBack();
}

void NarratorDialog::DoBack() {
  // Cleared first, so that later updates don't go back a second time.
  _narratorHasLeft = false;
  PanelsEvents::Back(_panelManagerId);
  _callback();
}

}  // namespace moonmill
