#pragma once

#include "engine/Kernel.h"
#include "tutorials/TutorialStageModel.h"

namespace moonmill {

class TutorialDialog;

// Where an event has two texts, they are the tutorial's id and the stage's name.
struct TutorialsEvents {
  // The stage's panel has been set up and is about to show.
  static inline engine::Event<std::string, TutorialStageModel> OnStageStarted;
  // Two requests, which the enabled stage of that name carries out.
  static inline engine::Event<std::string, std::string> OnCompleteStage;
  static inline engine::Event<std::string, std::string> OnSkipTutorial;
  static inline engine::Event<std::string, std::string> OnStageIsReadyToStart;
  static inline engine::Event<std::string> OnTutorialStarted;
  // After the last stage, and also when it is skipped.
  static inline engine::Event<std::string> OnTutorialCompleted;
  // A stage shows its overlay; the objects that belong above it answer with `HighlightItem`.
  static inline engine::Event<std::string, std::string> OnHighlightTutorialShown;
  static inline engine::Event<engine::Ref<engine::SceneObject>, bool> OnHighlightItem;
  static inline engine::Event<engine::Ref<TutorialDialog>> OnDialogShown;

  using Text = const std::string&;
  static void StageStarted(Text id, const TutorialStageModel& model) { OnStageStarted.Raise(id, model); }
  static void CompleteStage(Text id, Text stage) { OnCompleteStage.Raise(id, stage); }
  static void SkipTutorial(Text id, Text stage) { OnSkipTutorial.Raise(id, stage); }
  static void StageIsReadyToStart(Text id, Text stage) { OnStageIsReadyToStart.Raise(id, stage); }
  static void TutorialStarted(Text id) { OnTutorialStarted.Raise(id); }
  static void TutorialCompleted(Text id) { OnTutorialCompleted.Raise(id); }
  static void HighlightTutorialShown(Text id, Text stage) { OnHighlightTutorialShown.Raise(id, stage); }
  static void HighlightItem(engine::Ref<engine::SceneObject> item, bool translatePosition) {
    OnHighlightItem.Raise(item, translatePosition);
  }
  static void DialogShown(const engine::Ref<TutorialDialog>& dialog) { OnDialogShown.Raise(dialog); }
};

}  // namespace moonmill
