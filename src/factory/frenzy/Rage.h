#pragma once

#include "core/startup/Singleton.h"
#include "core/widgets/ProgressBar.h"
#include "engine/Kernel.h"
#include "engine/tween/Tween.h"
#include "engine/ui/PointerHandlers.h"

namespace moonmill {

// The frenzy meter: eaten pieces fill it, and a tap on the full meter starts a frenzy. Nothing is saved.
class Rage : public Singleton<Rage>, public engine::ColliderPointerHandler {
 public:
  // At every addition that finds the meter full.
  static inline engine::Event<> OnRageReady;
  static inline engine::Event<> OnRage;
  static inline engine::Event<> OnRageEnded;

  engine::Ref<engine::SceneObject> BarFrenzy;
  engine::Ref<engine::SceneObject> ButtonFrenzy;
  engine::Ref<ProgressBar> RageBar;

  void Fields(engine::Archive& archive) override;

  int MaxGlimmets() const { return _maxGlimmets; }
  int CurrentGlimmets() const { return _currentGlimmets; }
  bool IsRage() const { return _isRage; }

  void InitializeRage();
  // Before the tap tutorial only forced additions take the meter past four fifths.
  void AddGlimmetToRage(int amount, bool forceAdd = false);
  // From 0 to 1.
  void SetOfflineRage(float percentage);
  // Unless forced, the values wait for the end of a frenzy.
  void SetRageAmount(int newRageAmount, int rageTime, bool forceUpdate);
  void UpdateRageValues();

  // Whether the player has got far enough; neither this nor `GoRage` asks whether the meter is full.
  bool CanGoRage() const;
  void GoRage();
  void RageFinished();

  void OnColliderPress() override;
  bool WantsTaps() const override;

 private:
  void OnEnable() override;
  void OnDisable() override;

  void SetSize(int maxGlimmets);
  void ShowButton(bool shown);

  bool _isRage = false;
  int _currentGlimmets = 0;
  int _maxGlimmets = 0;
  float _rageDuration = 0;
  int _minAmountGlimmet = 0;
  int _maxGlimmetsPreTutorial = 0;
  float _rageOfflineCap = 0;
  int _newRageAmount = 0;
  int _newRageTime = 0;
  bool _shouldUpdateRageValues = false;
  engine::Tween _pulse;
};

}  // namespace moonmill
