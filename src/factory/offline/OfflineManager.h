#pragma once

#include "core/startup/LoadableSingleton.h"

namespace moonmill {

struct GeneratorItemModel;

// What one generator made over a span of time.
struct GlimmetGeneratedStruct {
  // Its place in the level.
  int GeneratorIndex = 0;
  std::string DropName;
  // Whole cycles.
  double AmountGenerated = 0;
  // The value of one.
  double Price = 0;
};

// Earnings that the welcome-back dialog has not paid yet. They are kept in the player data, so that a quit or
// a crash leaves them to the next start.
struct PendingEarnings {
  double Amount = 0;
  // The seconds away that they cover.
  int64_t Seconds = 0;

  void Fields(engine::Archive& archive);
};

// Settles what the factory made while the game was closed or in the background.
class OfflineManager : public LoadableSingleton<OfflineManager> {
 public:
  // True for a return from the background, false at start-up.
  static inline engine::Event<bool> OnOfflineClaimed;

  void StartLoading() override;

  // Credits the production of so many seconds, at once or through the welcome-back dialog, and gives it.
  double CalculateOfflineGeneration(int64_t offlineTime, bool showPanel, bool isFromPause);
  // Credits nothing, but moves the generators' saved production time on.
  void CalculateOfflineProduction(float deltaTime, double& totalGenerated, float offlineRatio,
                                  bool fillBottle, bool includeManual);

  // Whether earnings wait for the welcome-back dialog, and how much.
  bool ShowWelcomeBackPanel() const { return _showPanel; }
  double EarningsWaiting() const { return _waiting.Amount; }
  // The total of the last settlement, paid or not.
  double AmountGenerated() const { return _amountGenerated; }
  // The dialog has paid all that it was handed. Called in the same step as the payment.
  void WelcomeBackCollected();

  static constexpr const char* PendingEarningsKey = "welcome_back";

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override { TryShowWelcomeBack(); }
  void OnPause(bool paused) override;

  void CheckOfflineTime();
  void CalculateProductionForGenerator(const GeneratorItemModel& generatorModel, float deltaTime,
                                       int generatorIndex, bool includeManual);
  void TryShowWelcomeBack();
  void HandOverEarnings(engine::SceneObject& panel);
  void ReadPendingEarnings();
  void KeepPendingEarnings();

  float _offlineRatio = 0;
  bool _includeManual = false;
  int _minOfflineTime = 0;
  engine::OrderedMap<std::string, GlimmetGeneratedStruct> _glimmetGenerated;

  bool _glimmetGeneratorFinished = false;
  bool _loadingFinished = false;
  bool _calculatedOffline = false;
  bool _isAdShowing = false;
  // Where the pay stood at a counted pause that no return has settled yet.
  std::optional<int64_t> _lastProcessedTime;

  // The total of the last settlement.
  double _amountGenerated = 0;
  // The earnings that wait for the dialog, and those handed to it and not paid yet.
  bool _showPanel = false;
  bool _isFromPause = false;
  PendingEarnings _waiting;
  PendingEarnings _handed;
};

}  // namespace moonmill
