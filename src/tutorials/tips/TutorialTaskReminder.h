#pragma once

#include "engine/Kernel.h"

namespace moonmill {

// Points the player at the tasks once, a while after the frenzy tutorials.
class TutorialTaskReminder : public engine::Component {
 public:
  static inline engine::Event<> OnTaskReminderShown;

  float ShowAfter = 0;

  void Fields(engine::Archive& archive) override { archive("ShowAfter", ShowAfter); }

 private:
  void OnCreate() override;
  void EverythingLoaded();
  static bool CanBeSeen();
  void Trigger();
  void TryToQueue();
  void Show();

  // Its turn came at a bad moment.
  bool _waiting = false;
  bool _queued = false;
};

}  // namespace moonmill
