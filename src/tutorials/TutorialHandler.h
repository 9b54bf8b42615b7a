#pragma once

#include "engine/Kernel.h"
#include "tutorials/TutorialStageModel.h"

namespace moonmill {

class PanelGameObject;
class PanelsManager;
class TutorialTrigger;

// One tutorial: its named stages, each shown as a panel, and how far it has come.
class TutorialHandler : public engine::Owner {
 public:
  bool ShouldSkipTutorial = false;
  std::string TutorialId = "TutorialXXX";
  int TutorialPanelsManagerId = 0;
  // The tutorials that must be completed before any stage starts.
  std::vector<std::string> Dependencies;
  std::vector<TutorialStageModel> Stages;
  // The stage that runs or may start now. Empty before any progress is loaded and after the last stage.
  // Absent until a saved progress entry has been applied; empty once the last stage is done.
  std::optional<std::string> CurrentStage;

  void Fields(engine::Archive& archive);

  void LoadTutorialProgress(const TutorialProgressModel& progress);
  // Whether the stage was due, and is now on its way to the screen.
  bool StartStage(const std::string& stageName, const engine::Ref<TutorialTrigger>& triggeredBy);
  void ShowStage(const std::string& stageName, const engine::Ref<TutorialTrigger>& triggeredBy);
  // Does nothing unless it is the current stage.
  void StageCompleted(std::string stageName);
  void SkipTutorial();

  bool MeetsDependencies() const;
  bool HasAnyMilestone() const;
  // True from the last milestone on, even while later stages still run.
  bool IsCompleted() const;
  bool IsStageCompleted(int stageNumber) const { return _currentStageNumber >= stageNumber; }
  int StageCount() const { return static_cast<int>(Stages.size()); }

 private:
  int PanelManagerOf(const TutorialStageModel& stage) const;
  int GlobalIndex() const;
  void StageHasShown(const std::string& stageName, engine::Ref<PanelGameObject> panel) const;
  engine::Routine CloseLatePanel(std::string stageName, engine::Ref<PanelsManager> panels);
  void SaveMilestone() const;
  void End();

  // The next stage to run; one more than the number of stages after a skip.
  int _currentStageNumber = 0;
  bool _currentStageStarted = false;
  int _timesEnded = 0;
};

}  // namespace moonmill
