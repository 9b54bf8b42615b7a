#pragma once

#include "tutorials/Subscriptions.h"
#include "tutorials/narrator/NarratorConfig.h"

namespace moonmill {

// Tells the first level's story, in three conversations that each follow a reward.
class TriggerDialogs : public engine::Component {
 private:
  void OnEnable() override;
  void OnDisable() override { _whileEnabled.Clear(this); }
  void RewardTaken();
  void RevealClosed();

  Subscriptions _whileEnabled;
};

}  // namespace moonmill
