#pragma once

#include "engine/particles/ParticleSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "shop/boxes/HsvEffect.h"
#include "shop/boxes/LootboxSpineAnimation.h"

namespace moonmill {

// What the Pockle boxes share: a flash, behind which the card is set up and the background takes the colour
// of its rarity, and then the card's arrival. The events of the opening animation time these steps.
class PockleCardSpineAnimation : public LootboxSpineAnimation {
 public:
  engine::Ref<engine::Image> BoxMainBackground;
  engine::Ref<HsvEffect> HsvModifier;
  // Hue shift, saturation and brightness of each rarity, from 1.
  std::vector<engine::Vec3> HsvValues;
  engine::Ref<engine::Image> PockleWhiteFxImage;
  engine::Ref<engine::Image> BrightFade;
  engine::Ref<engine::Label> NameLabel;
  // Announces a new Pockle.
  engine::Ref<engine::Label> HeaderLabel;
  engine::Ref<engine::Label> GlimmetValue;
  engine::Ref<engine::SceneObject> SkillInfoContainer;
  engine::Ref<engine::Label> SkillName;
  engine::Ref<engine::Image> SkillIcon;
  engine::Ref<engine::SceneObject> UnlockedParticle;
  engine::Ref<engine::ParticleSystem> WhiteParticle;

  // Seconds. The wait for a tap must outlast the opening's "item_appear".
  float TapToContinueOnUnlockPockle = 4;
  float FadeInTime = 0.1f;
  float FadeOutTime = 0.3f;
  float PockleFadeOutTime = 0.2f;
  float NameTextFxTime = 0.5f;
  float NameTextFxDelay = 0.4f;
  float ReleaseGridItemItemDuration = 0.3f;

  void Fields(engine::Archive& archive) override;

 protected:
  void AnimationEventHandler(const std::string& eventName) override;
  void OnComplete() override;

  // The group that comes in with the card, and the details that follow a second later.
  virtual engine::CanvasGroup& NameGroup() const = 0;
  virtual engine::SceneObject& Details() const = 0;
  // Overrides call these first.
  virtual void SetUpCard();
  virtual void ShowCard(bool isNew);
  virtual bool IsCardNew() const = 0;

  // Throws when the entry holds no Pockle cards.
  const GlimmetRevealPockleEntryModel& Cards() const;
  // The place in `Cards` of the card that is being opened.
  int CardIndex() const { return _currentIndex - 1; }
  void ShowClosedBox();
  void ShowBonusAndSkill();
  // Takes the shown card away, then goes on.
  void ReleaseCard(engine::Callback<> continuation);

  // 0 at rest; then the number, from 1, of the card that comes next.
  int _currentIndex = 0;

 private:
  void ColourBackground();
  void PopIn(engine::SceneObject& object, float seconds, float delay);
  void PutWhiteFxBack();
  void HideCard();
  void StopCardTweens();
};

}  // namespace moonmill
