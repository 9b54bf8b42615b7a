#pragma once

#include <string>

#include "engine/Kernel.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "factory/effects/ILabelAnimated.h"

namespace moonmill {

// Shows a balance on the `Label` beside it. While it is frozen a gain waits for the count-up, and a loss
// shows at once.
class BalanceLabel : public engine::Component, public ILabelAnimated {
 public:
  engine::Ref<engine::Image> Icon;
  std::string NumberFormatterName = "default";

  void Fields(engine::Archive& archive) override;

  // Neither redraws.
  void EnableAutoUpdate() { _isAutoUpdateOn = true; }
  void DisableAutoUpdate() { _isAutoUpdateOn = false; }

  void UpdateLabelAnimated(float duration, float delay) override;

 protected:
  virtual double Balance() const = 0;
  virtual void Show(double value);
  void BalanceChanged(double amount);

 private:
  void Punch(engine::SceneObject& object, float duration, float delay);

  bool _isAutoUpdateOn = false;
  double _currentValue = 0;
  engine::Tween _countUp;
  // The count-up's target is out of date.
  bool _refreshedMeanwhile = false;
};

}  // namespace moonmill
