/*
 * Waits, while enabled, for a stage's overlay to show and then passes its object to
 * TutorialsEvents, where a stage with a highlight picks it up and moves it.
 */
#include "tutorials/highlights/TutorialHighlightItem.h"

#include "tutorials/TutorialsEvents.h"

namespace moonmill {

void TutorialHighlightItem::Fields(engine::Archive& archive) {
  archive("TutorialId", TutorialId);
  archive("StageName", StageName);
  archive("TranslatePosition", TranslatePosition);
}

void TutorialHighlightItem::OnEnable() {
  TutorialsEvents::OnHighlightTutorialShown.Add(this, &TutorialHighlightItem::HighlightTutorialShown);
}

void TutorialHighlightItem::OnDisable() { TutorialsEvents::OnHighlightTutorialShown.RemoveAll(this); }

void TutorialHighlightItem::HighlightTutorialShown(const std::string& tutorialId,
                                                   const std::string& stageName) {
  // Both names must match exactly. Lift is virtual, so a derived item can prepare its object
  // first.
  if (tutorialId == TutorialId && stageName == StageName) Lift();
}

void TutorialHighlightItem::Lift() { TutorialsEvents::HighlightItem(Object(), TranslatePosition); }

}  // namespace moonmill
