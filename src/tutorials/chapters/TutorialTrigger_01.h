#pragma once

#include "tutorials/chapters/ChapterTrigger.h"

namespace moonmill {

// The comic, the first machines and the first task. Rules 0 to 3 are the stages that "skip_intro" passes.
class TutorialTrigger_01 : public ChapterTrigger {
 public:
  // Asks for the rule of that stage.
  static inline engine::Event<std::string> OnTriggerModel;

  void TryTrigger(const std::string& stageName);

 private:
  void OnCreate() override;
  void Resume();
  void PassIntro();
  void ShowComic();
  void ComicClosed();
};

}  // namespace moonmill
