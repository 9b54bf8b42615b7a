/*
 * Declares a highlight that pauses an object's follower during a lift, and three variants that
 * differ in the event that ends the pause.
 */
#pragma once

#include "tutorials/highlights/TutorialHighlightItem.h"

namespace moonmill {

// Lifts an object that a follower would pull back, and lets it follow again once the stage's action is done.
class FollowerHighlight : public TutorialHighlightItem {
 public:
  void Lift() override;

 protected:
  // May give null, in which case Lift leaves out the pause.
  virtual engine::Ref<engine::Component> TheFollower() const = 0;
  // Called by Lift after the follower has been disabled; an override subscribes FollowAgain to the
  // event that marks the action as done.
  virtual void FollowAgainWhenDone() = 0;
  // Doesn't check for null, so it relies on being subscribed only where Lift found a follower.
  void FollowAgain() { TheFollower()->SetEnabled(true); }
};

class TutorialHighlightAdButton : public FollowerHighlight {
 public:
  // Archived as "Follower", while the other two variants use "FollowComponent"; a shared field
  // would change the key for one side.
  engine::Ref<engine::Component> Follower;

  void Fields(engine::Archive& archive) override;

 private:
  engine::Ref<engine::Component> TheFollower() const override { return Follower; }
  void FollowAgainWhenDone() override;
};

class TutorialHighlightDecorationEdit : public FollowerHighlight {
 public:
  engine::Ref<engine::Component> FollowComponent;

  void Fields(engine::Archive& archive) override;

 private:
  engine::Ref<engine::Component> TheFollower() const override { return FollowComponent; }
  void FollowAgainWhenDone() override;
};

class TutorialHighlightMapCollect : public FollowerHighlight {
 public:
  engine::Ref<engine::Component> FollowComponent;

  void Fields(engine::Archive& archive) override;

 private:
  engine::Ref<engine::Component> TheFollower() const override { return FollowComponent; }
  void FollowAgainWhenDone() override;
};

}  // namespace moonmill
