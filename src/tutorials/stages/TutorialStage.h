#pragma once

#include "engine/Kernel.h"
#include "tutorials/Subscriptions.h"
#include "tutorials/TutorialStageModel.h"

namespace moonmill {

class TutorialTrigger;

// On a stage's panel: reports the stage completed, or its tutorial skipped.
class TutorialStage : public engine::Component {
 public:
  std::string TutorialId;

  void Fields(engine::Archive& archive) override { archive("TutorialId", TutorialId); }

  // Just before the panel shows.
  virtual void Setup(const TutorialStageModel& model, const engine::Ref<TutorialTrigger>& trigger);
  virtual void StageShown() {}
  virtual void HandleStageCompletion();
  virtual void HandleTutorialSkipped();

 protected:
  // The id of the panel manager in front of the dialogs.
  static constexpr int FrontLayer = 1;

  // Overrides call these first.
  void OnEnable() override;
  void OnDisable() override { _whileEnabled.Clear(this); }

  // What the stage starts once its panel is active. A panel shown a second time is set up while it is
  // still inactive, where no routine can start, so `BeginWhenActive` waits for its activation then.
  virtual void Begin() {}
  void BeginWhenActive();

  // Until the stage is disabled, that event completes it: always, or when its arguments match.
  template <class Event>
  void CompleteOn(Event& event) {
    _whileEnabled.Add(event, this, &TutorialStage::HandleStageCompletion);
  }
  template <class... Args, class Test>
  void CompleteWhen(engine::Event<Args...>& event, Test matches) {
    _whileEnabled.Add(event, this, [this, matches](const Args&... args) {
      if (matches(args...)) HandleStageCompletion();
    });
  }

  Subscriptions _whileEnabled;
  std::optional<TutorialStageModel> _model;
  engine::Ref<TutorialTrigger> _trigger;

 private:
  bool _beginPending = false;

  bool Is(const std::string& tutId, const std::string& stageName) const;
  void CompleteStage(const std::string& tutId, const std::string& stageName);
  void SkipTutorial(const std::string& tutId, const std::string& stageName);
};

}  // namespace moonmill
