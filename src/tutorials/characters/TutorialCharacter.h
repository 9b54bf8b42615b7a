/*
 * Declares the base of the figures that move between a shown and a hidden position, and the pair
 * of animation names that PlayAnimation receives. A concrete figure has to define PlayAnimation;
 * the spine one ignores the names.
 */
#pragma once

#include "engine/Kernel.h"

namespace moonmill {

struct TutorialCharacterAnimationModel {
  std::string TransitionAnimation;
  std::string LoopedAnimation;

  void Fields(engine::Archive& archive) {
    archive("TransitionAnimation", TransitionAnimation);
    archive("LoopedAnimation", LoopedAnimation);
  }
};

// A figure that slides on and off the screen.
class TutorialCharacter : public engine::Component {
 public:
  engine::Vec2 ShownAnchorPos;
  engine::Vec2 HiddenAnchorPos;
  // One duration for both directions.
  float ShowAnimationTime = 0;

  void Fields(engine::Archive& archive) override;

  virtual void Setup();
  // With `independentTimeScale` the slide ignores the game's time scale; `callback` runs when the
  // slide ends.
  virtual void ShowCharacter(const engine::Callback<>& callback, bool independentTimeScale);
  virtual void HideCharacter(const engine::Callback<>& callback, bool independentTimeScale);
  virtual void PlayAnimation(const TutorialCharacterAnimationModel& animationModel) = 0;
};

// One whose skeleton animates itself.
class TutorialCharacterSpine : public TutorialCharacter {
 public:
  void PlayAnimation(const TutorialCharacterAnimationModel&) override {}
};

}  // namespace moonmill
