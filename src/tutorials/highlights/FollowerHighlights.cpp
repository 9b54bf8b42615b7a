/*
 * Switches off the component that steers an object before lifting it, and switches it on again
 * after the stage's action or the end of the tutorial. Lift fixes this order for all variants;
 * each of them supplies its follower and subscribes FollowAgain to its own event.
 */
#include "tutorials/highlights/FollowerHighlights.h"

#include "progression/appointments/MapAppointmentsManager.h"
#include "progression/decorations/DecorationsManager.h"
#include "tutorials/TutorialsEvents.h"
#include "tutorials/stages/ads/TutorialWatchAdNonGameplay.h"

namespace moonmill {

void FollowerHighlight::Lift() {
  // With no follower this is a plain lift, and nothing is subscribed that would later need one.
  if (TheFollower()) {
    TheFollower()->SetEnabled(false);
    FollowAgainWhenDone();
    // A skipped tutorial never sees the action.
    TutorialsEvents::OnTutorialCompleted.Add(this, [this](const std::string& id) {
      // Completions of other tutorials are ignored, or one of them could release the object while
      // it is still lifted.
      if (id == TutorialId) FollowAgain();
    });
  }
  TutorialHighlightItem::Lift();
}

void TutorialHighlightAdButton::Fields(engine::Archive& archive) {
  FollowerHighlight::Fields(archive);
  archive("Follower", Follower);
}

void TutorialHighlightAdButton::FollowAgainWhenDone() {
  TutorialWatchAdNonGameplay::OnTutorialWatchedAd.Add(this, &TutorialHighlightAdButton::FollowAgain);
}

void TutorialHighlightDecorationEdit::Fields(engine::Archive& archive) {
  FollowerHighlight::Fields(archive);
  archive("FollowComponent", FollowComponent);
}

void TutorialHighlightDecorationEdit::FollowAgainWhenDone() {
  DecorationsManager::OnDecorationSelected.Add(this, &TutorialHighlightDecorationEdit::FollowAgain);
}

void TutorialHighlightMapCollect::Fields(engine::Archive& archive) {
  FollowerHighlight::Fields(archive);
  archive("FollowComponent", FollowComponent);
}

void TutorialHighlightMapCollect::FollowAgainWhenDone() {
  MapAppointmentsManager::OnMapAppointmentCollected.Add(this, &TutorialHighlightMapCollect::FollowAgain);
}

}  // namespace moonmill
