#pragma once

#include "core/startup/LoadableSingleton.h"
#include "tutorials/TutorialHandler.h"

namespace moonmill {

// Runs the tutorials and remembers how far each has come. Whether one is completed is the gate of most of
// the game's features. An unknown id is never completed, and requests for it do nothing.
class TutorialsManager : public LoadableSingleton<TutorialsManager> {
 public:
  // Only frees the frenzy button.
  bool SkipAllTutorials = false;
  // Their order gives the stages their analytics indexes.
  std::vector<TutorialHandler> Tutorials;
  std::vector<TutorialProgressModel> TutorialProgresses;

  void Fields(engine::Archive& archive) override;
  void StartLoading() override;

  void StartStage(const std::string& tutorialId, const std::string& stageName,
                  const engine::Ref<TutorialTrigger>& triggeredBy = {});
  void StageCompleted(const std::string& tutorialId, const std::string& stageName);
  // Saves the tutorial as skipped and ends it, whether or not it runs.
  void SkipTutorial(const std::string& tutorialId);

  engine::Ref<TutorialHandler> GetTutorial(const std::string& tutorialId);
  bool IsCompleted(const std::string& tutId);
  bool IsCompleted() const;
  bool IsStageCompleted(const std::string& tutId, int stageNumber);
  // From a stage's start until some tutorial ends; so also between stages, when the names are still those
  // of the last start. They are empty while none runs.
  bool IsAnyTutorialRunning() const { return _isAnyTutorialRunning; }
  const std::string& TutorialRunning() const { return _tutorialRunning; }
  const std::string& StageRunning() const { return _stageRunning; }

  // How many stages the tutorials before this one have between them.
  int GetStartingTutorialIndex(const std::string& tutorialId) const;
  bool IsLastTutorial(const std::string& tutorialId) const;
  void UpdateTutorialProgress(const std::string& tutorialId, int stage);
  void LoadTutorialProgress();
  void SaveTutorialProgress();
  void SaveTutorialProgress(const std::string& tutorialId, int stage);
  void TutorialStarted(const std::string& tutorialId);
  void TutorialCompleted(const std::string& tutorialId);

 private:
  bool _isAnyTutorialRunning = false;
  std::string _tutorialRunning;
  std::string _stageRunning;
};

}  // namespace moonmill
