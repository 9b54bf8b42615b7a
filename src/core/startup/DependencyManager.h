#pragma once

#include "core/startup/ILoadable.h"
#include "core/startup/Singleton.h"

namespace moonmill {

// Runs a scene's start-up steps in list order, as far as their dependencies allow. A step that fails keeps
// its slot and nothing is tried again.
class DependencyManager : public Singleton<DependencyManager> {
 public:
  static constexpr float StallSeconds = 30;

  // The events are static, so a subscriber hears the loader of every scene.
  static inline engine::Event<> OnEverythingLoaded;
  static inline engine::Event<std::string> OnSomethingFailed;
  static inline engine::Event<std::string> OnSomethingFinished;
  // Nothing has reported for `StallSeconds`; gives the step that is waited for. It may yet finish.
  static inline engine::Event<std::string> OnSomethingStalled;

  bool StartLoadingAutomatically = true;
  bool ShouldntDestroyOnLoad = false;
  std::string SceneToLoad;
  int ThingsToLoadAtTheSameTime = 1;
  std::vector<engine::Ref<ILoadable>> ThingsToLoad;
  std::vector<engine::Ref<ILoadable>> ThingsDoneLoading;

  void Fields(engine::Archive& archive) override;
  void Check(std::vector<std::string>& problems) override;

  void StartLoading();
  // From 0 to 1.
  float PercentageLoaded() const { return _percentageLoaded; }
  bool IsFinished() const { return _changingScene; }
  // From the report of a failure or a stall until the load finishes, if it ever does.
  bool IsHalted() const { return _halted && !IsFinished(); }

 private:
  void OnStart() override;
  void OnUpdate() override;

  void CalculateThingsToLoad(const std::vector<engine::Ref<ILoadable>>& things);
  void SeeIfThingsReadyToLoad();
  bool IsReady(const ILoadable& thing) const;
  void Launch(ILoadable& thing);
  void SomethingFinished(const std::string& id);
  void QueueTriggers(const ILoadable& thing);
  void CheckIfFinished();
  void ReportStall();
  float LoadTime() const;

  float _percentageLoaded = 0;
  int _thingsLoading = 0;
  int _thingsToLoad = 0;
  bool _changingScene = false;
  bool _halted = false;
  double _initialTime = 0;
  std::string _currentScene;
  std::vector<std::string> _alreadyChecked;
  // Since the last report; nothing while no report is expected.
  std::optional<float> _silentSeconds;
};

}  // namespace moonmill
