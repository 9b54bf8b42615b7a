/*
 * Runs the part of a reveal that Pockle boxes have in common, driven by events of the skeleton's
 * animation. "bg_light" raises the flash and sets up the card once it is full, "bg_hue" recolours
 * the background and lowers the flash, and "item_appear" brings the card in and moves
 * `_currentIndex` on. Derived classes decide when to open a card, and supply the name group, the
 * details and whether the card is new. ReleaseCard and HideCard clear a card away, the first with
 * tweens and the second at once.
 */
#include "shop/boxes/PockleCardSpineAnimation.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Localization.h"
#include "progression/LoadIcon.h"
#include "shell/format/LocalizationExtension.h"
#include "workers/PocklesManager.h"
#include "workers/skills/ManagersSkillsManager.h"

namespace moonmill {

void PockleCardSpineAnimation::Fields(engine::Archive& archive) {
  LootboxSpineAnimation::Fields(archive);
  archive("BoxMainBackground", BoxMainBackground);
  archive("HsvModifier", HsvModifier);
  archive("HsvValues", HsvValues);
  archive("PockleWhiteFxImage", PockleWhiteFxImage);
  archive("BrightFade", BrightFade);
  archive("NameLabel", NameLabel);
  archive("HeaderLabel", HeaderLabel);
  archive("GlimmetValue", GlimmetValue);
  archive("SkillInfoContainer", SkillInfoContainer);
  archive("SkillName", SkillName);
  archive("SkillIcon", SkillIcon);
  archive("UnlockedParticle", UnlockedParticle);
  archive("WhiteParticle", WhiteParticle);
  archive("TapToContinueOnUnlockPockle", TapToContinueOnUnlockPockle);
  archive("FadeInTime", FadeInTime);
  archive("FadeOutTime", FadeOutTime);
  archive("PockleFadeOutTime", PockleFadeOutTime);
  archive("NameTextFxTime", NameTextFxTime);
  archive("NameTextFxDelay", NameTextFxDelay);
  archive("ReleaseGridItemItemDuration", ReleaseGridItemItemDuration);
}

const GlimmetRevealPockleEntryModel& PockleCardSpineAnimation::Cards() const {
  return dynamic_cast<const GlimmetRevealPockleEntryModel&>(Entry());
}

void PockleCardSpineAnimation::ShowClosedBox() {
  BoxMainBackground->Object().SetActive(true);
  PlayThenLoop("appear", "idle_01");
  // From here on the derived Appear opens a card instead of showing the closed box.
  _currentIndex = 1;
  ReadyAfter(TapToContinueTimer);
}

void PockleCardSpineAnimation::AnimationEventHandler(const std::string& eventName) {
  if (eventName == "bg_light") {
    BrightFade->Object().SetActive(true);
    engine::FadeTo(BrightFade, 1, FadeInTime).OnComplete({this, &PockleCardSpineAnimation::SetUpCard});
  } else if (eventName == "bg_hue") {
    // After a long frame the flash may not be over yet, and the card not set up.
    engine::CompleteTweens(BrightFade);
    // Done while the flash is still full, so the change of colour is not seen.
    ColourBackground();
    engine::FadeTo(BrightFade, 0, FadeOutTime).OnComplete({this, [this] {
                                                             BrightFade->Object().SetActive(false);
                                                           }});
    WhiteParticle->Play();
  } else if (eventName == "item_appear") {
    ShowCard(IsCardNew());
    // This comes last because CardIndex is derived from it: IsCardNew and the ShowCard overrides
    // must still see the card being shown.
    ++_currentIndex;
  }
}

void PockleCardSpineAnimation::ColourBackground() {
  const auto pockle = PocklesManager::Instance->GetPockleModel(Cards().GetPockleId(CardIndex()));
  // Rarities count from 1 and the list from 0, so rarity 3 reads entry 2. An unknown Pockle or a
  // rarity outside the list leaves the background as it is.
  if (!pockle || pockle->Rarity < 1 || pockle->Rarity > std::ssize(HsvValues)) return;
  const engine::Vec3 hsv = HsvValues[pockle->Rarity - 1];
  HsvModifier->HueShift = hsv.X;
  HsvModifier->Saturation = hsv.Y;
  HsvModifier->Brightness = hsv.Z;
  HsvModifier->Alpha = 1;
  HsvModifier->SetEnabled(true);
  HsvModifier->Refresh();
}

void PockleCardSpineAnimation::SetUpCard() {
  // Clears the previous card first, which also takes the white image off the grid item before it
  // is attached again below.
  HideCard();
  const std::string& spriteKey = Cards().GetSpriteKey(CardIndex());
  GridItem->InitializeLootboxItem(spriteKey, "", LootboxAnimation, 0);
  GridItem->SetFlyingResourceKey("");
  NameLabel->SetText(LocalizationExtension::GetLocalizedPockleName(Cards().GetPockleId(CardIndex())));

  LoadIcon(PockleWhiteFxImage, spriteKey);
  // The fade of the previous card took this image's alpha to 0.
  PockleWhiteFxImage->Color = engine::Color();
  engine::SceneObject& whiteFx = PockleWhiteFxImage->Object();
  whiteFx.SetParent(GridItem->Object(), engine::Keep::LocalPlace);
  // Anchors at opposite corners with no extra size stretch the image over the whole grid item,
  // whatever size that has. As its child it also moves and shrinks with the item.
  whiteFx.SetAnchors({{0, 0}, {1, 1}});
  whiteFx.SetSize({});
  whiteFx.SetPosition({});
  whiteFx.SetScale(engine::Vec3::All(1));
}

void PockleCardSpineAnimation::ShowBonusAndSkill() {
  const auto pockle = PocklesManager::Instance->GetPockleModel(Cards().GetPockleId(CardIndex()));
  if (!pockle) return;
  GlimmetValue->SetText(
      engine::Localization::Format("ManagerBonus_Bonus", PocklesManager::Instance->GetPockleBonus(pockle)));

  const auto skill = ManagersSkillsManager::Instance->GetSkillForManager(pockle);
  SkillInfoContainer->SetActive(skill != nullptr);
  if (!skill) return;
  // The name is chosen by the Pockle's rarity, not by the skill: rarity 2 looks up
  // "PockleReveal_SkillName_2". The icon below does come from the skill.
  SkillName->SetText(engine::Localization::Get(engine::Format("PockleReveal_SkillName_{0}", pockle->Rarity)));
  LoadIcon(SkillIcon, skill->GetSkillIconName());
}

void PockleCardSpineAnimation::ShowCard(bool isNew) {
  GridItem->Show();
  PockleWhiteFxImage->Object().SetActive(true);
  engine::FadeTo(PockleWhiteFxImage, 0, PockleFadeOutTime)
      .OnComplete({this, &PockleCardSpineAnimation::PutWhiteFxBack});
  UnlockedParticle->SetActive(isNew);

  PopIn(NameGroup().Object(), NameTextFxTime, NameTextFxDelay);
  engine::FadeTo(&NameGroup(), 1, NameTextFxTime).After(NameTextFxDelay);
  // For a known Pockle the header stays as HideCard left it, inactive and transparent.
  if (isNew) {
    PopIn(HeaderLabel->Object(), NameTextFxTime, NameTextFxDelay);
    engine::FadeTo(HeaderLabel, 1, NameTextFxTime).After(NameTextFxDelay);
  }
  // With the default delay the details start after 1.4 seconds, one second behind the name.
  PopIn(Details(), 0.3f, NameTextFxDelay + 1);
}

void PockleCardSpineAnimation::ReleaseCard(engine::Callback<> continuation) {
  // Arrival tweens that are still running or waiting for their delay would pull against the ones
  // started below.
  StopCardTweens();
  WhiteParticle->Stop();
  UnlockedParticle->SetActive(false);
  GridItem->LockToBoneFollower(false);
  // Takes 0.21 seconds by default against 0.3 for the fades, so the icon is gone before the
  // continuation, which hangs on the name group's fade.
  GridItem->ScaleTo(0, 0.7f * ReleaseGridItemItemDuration, engine::Ease::InBack);
  engine::ScaleTo(Details(), 0, ReleaseGridItemItemDuration);
  engine::FadeTo(HeaderLabel, 0, ReleaseGridItemItemDuration).OnComplete({this, [this] {
                                                                            HeaderLabel->Object().SetActive(
                                                                                false);
                                                                          }});
  engine::FadeTo(&NameGroup(), 0, ReleaseGridItemItemDuration).OnComplete(std::move(continuation));
}

void PockleCardSpineAnimation::OnComplete() {
  // Reset before the base call at the end, which runs the completion callback: if that starts
  // another entry, Appear must find 0 to show a closed box.
  _currentIndex = 0;
  HideCard();
  GridItem->LockToBoneFollower(false);
  WhiteParticle->Stop();
  UnlockedParticle->SetActive(false);
  // Killed rather than completed, since completing the rising flash would run SetUpCard on a box
  // that is being put away.
  engine::KillTweens(BrightFade);
  BrightFade->SetAlpha(0);
  BrightFade->Object().SetActive(false);
  BoxMainBackground->Object().SetActive(false);
  BoxMainBackground->Material = {};
  HsvModifier->SetEnabled(false);
  LootboxSpineAnimation::OnComplete();
}

void PockleCardSpineAnimation::PopIn(engine::SceneObject& object, float seconds, float delay) {
  // Scaled to nothing before it is activated, so the object does not show at full size during the
  // delay. OutBack overshoots the final scale a little and then settles.
  object.SetScale({});
  object.SetActive(true);
  engine::ScaleTo(object, 1, seconds).With(engine::Ease::OutBack).After(delay);
}

void PockleCardSpineAnimation::PutWhiteFxBack() {
  PockleWhiteFxImage->Object().SetActive(false);
  PockleWhiteFxImage->Object().SetParent(Object(), engine::Keep::LocalPlace);
}

void PockleCardSpineAnimation::HideCard() {
  StopCardTweens();
  GridItem->Hide();
  // Stopping the fade above also drops its completion, which would have done this. Doing it again
  // when the image is already back changes nothing.
  PutWhiteFxBack();
  NameGroup().SetAlpha(0);
  HeaderLabel->SetAlpha(0);
  for (engine::SceneObject* part : {&NameGroup().Object(), &HeaderLabel->Object(), &Details()})
    part->SetActive(false);
}

// A quick tap comes before the last card has finished arriving.
void PockleCardSpineAnimation::StopCardTweens() {
  // Tweens are found by their target, and fades run on the component while scales run on its scene
  // object, so both are listed. A new tween on the card needs its target here. BrightFade is left
  // out because SetUpCard reaches this from the flash's own completion.
  const std::initializer_list<const engine::Owner*> targets = {
      &NameGroup(), &NameGroup().Object(),       HeaderLabel.Pointer(), &HeaderLabel->Object(),
      &Details(),   PockleWhiteFxImage.Pointer()};
  for (const engine::Owner* target : targets) engine::KillTweens(target);
}

}  // namespace moonmill
