#pragma once

#include "core/widgets/ProgressBar.h"
#include "shop/boxes/PockleCardSpineAnimation.h"

namespace moonmill {

// A box that gives up one Pockle's cards at each tap. A new Pockle is introduced; for a known one a bar
// counts towards its next rank.
class MultiplePocklesLootboxSpineAnimation : public PockleCardSpineAnimation {
 public:
  engine::Ref<engine::SceneObject> PockleInfoContainer;
  engine::Ref<engine::SceneObject> PockleAmountLabelContainer;
  engine::Ref<engine::Label> AmountPulledLabel;
  engine::Ref<engine::CanvasGroup> InfoContainerCanvasGroup;
  engine::Ref<engine::SceneObject> SkillAndGlimmetInfoContainer;
  engine::Ref<engine::SceneObject> PockleProgressionContainer;
  engine::Ref<ProgressBar> PockleProgressBar;
  // Shown while the bar is full.
  engine::Ref<engine::SceneObject> PockleProgressBarComplete;
  engine::Ref<engine::SceneObject> PullsLeftContainer;
  engine::Ref<engine::Label> PullsLeftLabel;
  // Optional: the look of the box for each rarity, from 1, of the best card in it.
  std::vector<engine::SkeletonData> BoxLooks;

  // Seconds.
  float TapToContinueOnRegularReveal = 2;
  float ProgressionBarUpdateDelay = 1;

  void Fields(engine::Archive& archive) override;

 private:
  // The cards of the shown Pockle, against those that its next rank needs.
  struct CardProgress {
    int32_t Before = 0;
    int32_t Held = 0;
    int32_t Needed = 0;

    bool AtLastRank() const { return Needed <= 0; }
  };

  void OnEnable() override;
  void OnDisable() override;

  void Appear() override;
  void ScreenTaped() override;
  void OnComplete() override;
  engine::CanvasGroup& NameGroup() const override { return *InfoContainerCanvasGroup; }
  engine::SceneObject& Details() const override { return *PockleInfoContainer; }
  bool IsCardNew() const override { return Cards().GetIfIsNew(CardIndex()); }
  void SetUpCard() override;
  void ShowCard(bool isNew) override;

  void ChooseBoxLook();
  void OpenNextCard();
  void SetUpProgress();
  void ShowCardCount(int32_t cards);
  void RefreshCompleteMarker();

  int _lastIndex = 0;
  int32_t _pocklesPulled = 0;
  CardProgress _progress;
  engine::Tween _countUp;
};

}  // namespace moonmill
