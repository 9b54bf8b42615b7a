#pragma once

#include "core/panels/PanelModel.h"
#include "core/widgets/ProgressBar.h"
#include "engine/Kernel.h"
#include "engine/tween/Animator.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "progression/tasks/ITaskModel.h"

namespace moonmill {

class TaskBarDialog;
class TutorialHightlightItemTask;

// One cell of the task bar: shows a task's progress, and collects it when it is complete.
class TaskGridItem : public engine::Component {
 public:
  // The reveal of a task's reward has closed. Only those who listened when it opened are told.
  static inline engine::Event<> OnTaskCollectedLootboxClosed;

  engine::Ref<engine::Animator> Anim;
  std::vector<engine::Ref<TutorialHightlightItemTask>> Tutorials;
  // Marks a task that pays an item.
  engine::Ref<engine::SceneObject> HighlightedBorder;
  engine::Ref<engine::Label> Description;
  engine::Ref<engine::SceneObject> CollectBg;
  engine::Ref<ProgressBar> Bar;
  engine::Ref<engine::Image> Icon;
  std::vector<engine::Ref<engine::Image>> RewardIcon;
  engine::Ref<engine::SceneObject> CollectButton;
  // Points at a task that has been waiting to be collected.
  engine::Ref<engine::SceneObject> GreenArrow;

  // The flash and the shake that answer progress.
  engine::Ref<engine::Image> WhiteImage;
  engine::Color OriginalColor;
  engine::Color TargetColor;
  float ColorTweenDuration = 0;
  // Degrees; only z turns a flat cell.
  engine::Vec3 RotPunch;
  int RotVibrato = 0;
  float RotElasticity = 0;

  void Fields(engine::Archive& archive) override;

  // Null until a task is bound.
  const TaskPtr& TaskModel() const { return _task; }
  void PopulateTaskGridItem(const TaskPtr& task, engine::Ref<TaskBarDialog> bar);
  // The cell shrinks away and comes back with the task.
  void ChangeTask(const TaskPtr& task, engine::Callback<> onChanged);
  // The cell's tap: collects a complete task, and explains any other.
  void OpenQuestInfo();
  // Does nothing unless the task is complete and still active.
  void Collect();

 private:
  void OnEnable() override;
  void OnDisable() override;

  void SeeIfShouldUpdate(int taskId);
  void UpdateDescription();
  void UpdateProgress();
  void UpdateStatus();
  void UpdateIcon();
  void UpdateRewardIcon();
  void PlayProgressFeedback();

  void ShowGreenArrow();
  void OnPanelShown(const PanelModel& panel, int pmId);
  void OnPanelHidden();
  void OnPanerStartHiding(const PanelModel& panel, int pmId);

  void TryCloseUpgradesPanel();
  void OnUpgradesPanelHiden();
  void OpenRevealPanel();

  TaskPtr _task;
  engine::Ref<TaskBarDialog> _bar;
  TransactionResultModel _result;
  engine::Tween _punch;
  bool _isHidingPointer = false;
  bool _startedShowingPocklesDialog = false;
};

}  // namespace moonmill
