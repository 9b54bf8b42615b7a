#pragma once

#include "core/widgets/TimerLabel.h"
#include "engine/ui/Button.h"

namespace moonmill {

// Plays a video at once, and stacks it on the ad bonus.
class WatchAdButton : public engine::Component {
 public:
  std::string Placement;
  engine::Ref<engine::Button> WatchButton;
  // Optional; shows the bonus time.
  engine::Ref<TimerLabel> Timer;

  void Fields(engine::Archive& archive) override;

  virtual void RefreshButton();
  // False when no video was ready.
  virtual bool WatchAd();
  virtual void WatchAdAction() { WatchAd(); }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  virtual void Initialize();
  virtual void AdClosed(bool result);
  virtual void GiveBonus();

 private:
  bool _initialized = false;
};

}  // namespace moonmill
