#pragma once

#include "engine/Kernel.h"

namespace moonmill {

// Says once, on the first level, that there are coins enough to spend.
class CoinsReminder : public engine::Component {
 public:
  int CoinsValue = 20;

  void Fields(engine::Archive& archive) override { archive("CoinsValue", CoinsValue); }

 private:
  void OnCreate() override;
  bool CanBeSeen() const;
  void TryToQueue();
  static void Show();

  bool _pending = false;
};

}  // namespace moonmill
