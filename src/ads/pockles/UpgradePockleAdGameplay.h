#pragma once

#include "engine/Kernel.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "workers/dialog/PocklesUpgradePointerIndicator.h"

namespace moonmill {

// The button beside a machine that offers its Pockle a level for a video. An experiment chooses between a
// regular button with a clock and a floating one with a draining ring.
class UpgradePockleAdGameplay : public engine::Component {
 public:
  // The ring's, as it drains.
  std::vector<engine::Color> FillColors;
  engine::Ref<engine::SceneObject> FloatingButton;
  engine::Ref<engine::SceneObject> RegularButton;
  // Gives way to the regular button.
  engine::Ref<engine::SceneObject> PockleUpgradeButton;
  engine::Ref<engine::Label> PockleUpgradeButtonTimerText;
  engine::Ref<engine::Image> PockleUpgradeAdSlider;
  engine::Ref<engine::SceneObject> FloatingButtonPointerTarget;
  engine::Ref<engine::SceneObject> RegularButtonPointerTarget;
  engine::Ref<engine::SceneObject> ButtonRotationTransform;
  engine::Ref<engine::SceneObject> ButtonRotationTarget;

  void Fields(engine::Archive& archive) override;

  // `onStateChange` runs whenever the button shows or hides.
  void InitializeUpgradePockleWithAd(const std::string& pockleId, const std::string& generatorName,
                                     engine::Callback<> onStateChange);
  void OpenPockleWithAdPopup();
  // Turns the floating button's tail towards its target.
  virtual void Rotate();
  // Degrees, from 0 up to 360.
  virtual float GetAngleFromVectorFloat(engine::Vec2 direction) const;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnLateUpdate() override;

  void PockleReady(const std::string& pockleId);
  void PockleLeveledUp(const std::string& pockleId);
  void PockleChanged(const std::string& generatorName, const std::string& pockleId);
  void EndOfferEarly();
  void DisableTimer();
  void DisposePointer();
  void ShowTimeLeft();
  void SetButtonShown(bool shown);
  bool IsActive() const { return (UsesRegularButton() ? RegularButton : FloatingButton)->ActiveSelf(); }
  static bool UsesRegularButton();

  std::string _pockleId;
  std::string _generatorName;
  engine::Callback<> _onStateChange;
  engine::Ref<PocklesUpgradePointerIndicator> _pointerIndicator;
  // Nothing without an offer.
  std::optional<float> _secondsLeft;
};

}  // namespace moonmill
