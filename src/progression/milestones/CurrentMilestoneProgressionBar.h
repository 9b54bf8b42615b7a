#pragma once

#include "core/panels/PanelModel.h"
#include "core/widgets/ProgressBar.h"
#include "data/transactions/TransactionResultModel.h"
#include "engine/Kernel.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace moonmill {

// The bar of the first unclaimed milestone. It claims that one itself, when the reveal of the task that
// reached it has closed.
class CurrentMilestoneProgressionBar : public engine::Component {
 public:
  engine::Ref<moonmill::ProgressBar> ProgressBar;
  engine::Ref<engine::Image> RewardImage;
  engine::Ref<engine::Image> FillImage;
  engine::Ref<engine::Label> Label;
  engine::Color TargetColor;
  float ColorTweenDuration = 0;

  // The celebration of a claim.
  int ClaimBounceAmount = 4;
  float ClaimBounceDuration = 1.5f;
  engine::Ref<engine::SceneObject> ClaimParticleLoad;
  engine::Ref<engine::SceneObject> ClaimParticleRelease;
  engine::Ref<engine::Image> FlashWhiteImage;

  void Fields(engine::Archive& archive) override;

  void Initialize();
  void Refresh(bool animate);
  void OpenMilestoneDialog();

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  void OnRevealClosedAfterTaskClaimed();
  void ClaimedFromDialog();
  void Celebrate(const TransactionResultModel& result);
  void Flash(const TransactionResultModel& result, int barId);
  void RevealReward(const TransactionResultModel& result, int barId, int flashId);
  void LiftReveal(PanelGameObject& panel, int flashId);
  void TweenLabelAndProgressBar();
  void TweenProgressionBarForAutoClaim();
  void PulseLabel();

  int _goal = 0;
  int _currentMilestoneIndex = 0;
  // The milestone shown is the level's last.
  bool _isComplete = false;
  bool _canOpenDialog = false;
  engine::Color _fillColor;
};

}  // namespace moonmill
