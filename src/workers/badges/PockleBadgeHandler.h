#pragma once

#include "workers/badges/PockleBadge.h"

namespace moonmill {

// Shows the most important of its badges that applies, and looks again whenever that may have changed.
class PockleBadgeHandler : public engine::Component {
 public:
  std::vector<engine::Ref<PockleBadge>> Notifications;

  void Fields(engine::Archive& archive) override { archive("Notifications", Notifications); }

  void TryNotifications();

 protected:
  void InitializeBadges(const std::string& id);
  // Runs once. An override calls this one first.
  virtual void Subscribe();

 private:
  void CurrencyChanged(const std::string& key, int32_t delta);

  bool _isSubscribed = false;
};

}  // namespace moonmill
