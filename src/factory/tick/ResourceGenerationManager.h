#pragma once

#include "factory/generators/GeneratorManager.h"

namespace moonmill {

using ResourceAmounts = engine::OrderedMap<std::string, double>;

// Production without a floor: turns whole cycles straight into resources, every frame. The factory's machines
// do their own producing, so in its scene this would pay twice.
class ResourceGenerationManager : public LoadableSingleton<ResourceGenerationManager> {
 public:
  // These three name the generator.
  static inline engine::Event<std::string> OnResourcesReady;
  static inline engine::Event<std::string> OnGeneratorIdling;
  static inline engine::Event<std::string, double> OnGeneratorCollected;
  // What the catch-up credited, and the seconds away.
  static inline engine::Event<ResourceAmounts, int64_t> OnProcessOfflineFinished;

  bool StopResourceGeneration = false;
  // When set, only the generators with this tag produce.
  std::string GeneratorsTag;

  void Fields(engine::Archive& archive) override;
  void StartLoading() override;

  // Credits what so many seconds make. The result holds until the next computation.
  virtual const ResourceAmounts& CalculateProduction(float deltaTime);
  virtual void ProcessOffline();
  void ApplyTimewarp(int duration, bool displayPopup);
  double GetGenerationPerSecond() const { return _generationPerSecond; }

 protected:
  virtual double CalculateProductionForGenerator(const GeneratorItemModel& generatorModel, float deltaTime);

 private:
  using enum GeneratorsStates::StatesGeneration;
  using enum GeneratorsStates::StatesCollection;

  struct Production {
    double Cycles;
    double Interval;
    double Value;
  };

  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;

  void TimeTravelApplied(int delta) { ApplyTimewarp(delta, true); }
  static void Park(const GeneratorItemModel& generator, GeneratorUserModel& state, Production made);
  double CollectAutomatically(const GeneratorItemModel& generator, GeneratorUserModel& state,
                              Production made);
  double CollectParked(const GeneratorItemModel& generator, GeneratorUserModel& state);

  GeneratorList _generatorModels;
  double _lastGenerationProcessTime = 0;
  int64_t _minOfflineTime = 60;
  double _generationPerSecond = 0;
  double _newGenerationPerSecond = 0;
  ResourceAmounts _resourcesGenerated;
};

}  // namespace moonmill
