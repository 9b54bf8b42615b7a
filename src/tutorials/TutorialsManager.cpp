/*
 * Holds the tutorials beside a list of their saved progress, and passes each request on to the
 * handler with the given id. Loading turns the player's saved text into progress entries and
 * applies them to the handlers; saving writes the whole list back. The running names are set when
 * a handler accepts a start and cleared when a tutorial completes.
 */
#include "tutorials/TutorialsManager.h"

#include "core/helpers/JsonHelper.h"
#include "data/player/PlayerManager.h"
#include "tutorials/TutorialsEvents.h"

namespace moonmill {

namespace {
constexpr auto ProgressKey = "tutorial_progress";
constexpr auto ProgressMode = "MainGame";
}  // namespace

void TutorialsManager::Fields(engine::Archive& archive) {
  LoadableSingleton::Fields(archive);
  archive("SkipAllTutorials", SkipAllTutorials);
  archive("Tutorials", Tutorials);
}

void TutorialsManager::StartLoading() {
  const auto saved = JsonHelper::DesarializeObject<std::vector<TutorialProgressModel>>(
      PlayerManager::Instance->GetFromPlayerData(ProgressKey, ProgressMode));
  TutorialProgresses = saved.value_or(std::vector<TutorialProgressModel>());
  // Without a usable save, each tutorial gets an entry at stage 0, so that the load below has
  // something to apply to its handler.
  if (!saved) {
    for (const TutorialHandler& tutorial : Tutorials) UpdateTutorialProgress(tutorial.TutorialId, 0);
  }
  LoadTutorialProgress();
  FinishedLoading(true);
}

void TutorialsManager::StartStage(const std::string& tutorialId, const std::string& stageName,
                                  const engine::Ref<TutorialTrigger>& triggeredBy) {
  const auto tutorial = GetTutorial(tutorialId);
  // A refused start returns before the names change, so those of a tutorial already running stay
  // as they were.
  if (!tutorial || !tutorial->StartStage(stageName, triggeredBy)) return;
  _isAnyTutorialRunning = true;
  _tutorialRunning = tutorialId;
  _stageRunning = stageName;
}

void TutorialsManager::StageCompleted(const std::string& tutorialId, const std::string& stageName) {
  if (const auto tutorial = GetTutorial(tutorialId)) tutorial->StageCompleted(stageName);
}

void TutorialsManager::SkipTutorial(const std::string& tutorialId) {
  const auto tutorial = GetTutorial(tutorialId);
  if (!tutorial) return;
  // A tutorial of four stages is saved as 5, the same number its handler counts to on a skip.
  SaveTutorialProgress(tutorialId, tutorial->StageCount() + 1);
  tutorial->SkipTutorial();
}

engine::Ref<TutorialHandler> TutorialsManager::GetTutorial(const std::string& tutorialId) {
  const auto found = std::ranges::find(Tutorials, tutorialId, &TutorialHandler::TutorialId);
  // Refers to the element inside Tutorials, so callers act on the stored handler itself. Null for
  // an unknown id.
  return found == Tutorials.end() ? nullptr : &*found;
}

bool TutorialsManager::IsCompleted(const std::string& tutId) {
  const auto tutorial = GetTutorial(tutId);
  return tutorial && tutorial->IsCompleted();
}

bool TutorialsManager::IsCompleted() const {
  return std::ranges::all_of(Tutorials, &TutorialHandler::IsCompleted);
}

bool TutorialsManager::IsStageCompleted(const std::string& tutId, int stageNumber) {
  const auto tutorial = GetTutorial(tutId);
  return tutorial && tutorial->IsStageCompleted(stageNumber);
}

// With tutorials of 4, 2 and 3 stages, the third starts at 6. An unknown id runs through the whole
// loop and gets the total, 9.
int TutorialsManager::GetStartingTutorialIndex(const std::string& tutorialId) const {
  int index = 0;
  for (const TutorialHandler& tutorial : Tutorials) {
    if (tutorial.TutorialId == tutorialId) break;
    index += tutorial.StageCount();
  }
  return index;
}

bool TutorialsManager::IsLastTutorial(const std::string& tutorialId) const {
  return !Tutorials.empty() && Tutorials.back().TutorialId == tutorialId;
}

// Changes just the list in memory; SaveTutorialProgress has to follow for the player's data to
// hold it. An id without an entry gets a new one.
void TutorialsManager::UpdateTutorialProgress(const std::string& tutorialId, int stage) {
  const auto entry = std::ranges::find(TutorialProgresses, tutorialId, &TutorialProgressModel::TutorialId);
  if (entry == TutorialProgresses.end()) return TutorialProgresses.push_back({tutorialId, stage});
  entry->CurrentStage = stage;
}

void TutorialsManager::LoadTutorialProgress() {
  for (const TutorialProgressModel& progress : TutorialProgresses) {
    if (const auto tutorial = GetTutorial(progress.TutorialId)) tutorial->LoadTutorialProgress(progress);
  }
}

void TutorialsManager::SaveTutorialProgress() {
  PlayerManager::Instance->SetOldPlayerFlag();
  PlayerManager::Instance->SetPlayerData(ProgressKey, JsonHelper::SerializeObject(TutorialProgresses),
                                         ProgressMode);
}

void TutorialsManager::SaveTutorialProgress(const std::string& tutorialId, int stage) {
  UpdateTutorialProgress(tutorialId, stage);
  SaveTutorialProgress();
}

void TutorialsManager::TutorialStarted(const std::string& tutorialId) {
  TutorialsEvents::TutorialStarted(tutorialId);
}

void TutorialsManager::TutorialCompleted(const std::string& tutorialId) {
  // Cleared before the event is raised: a listener may start the next tutorial from inside it, and
  // clearing afterwards would wipe the names that start had set.
  _isAnyTutorialRunning = false;
  _tutorialRunning.clear();
  _stageRunning.clear();
  TutorialsEvents::TutorialCompleted(tutorialId);
}

}  // namespace moonmill
