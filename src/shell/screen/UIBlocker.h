#pragma once

#include <utility>

#include "core/startup/Singleton.h"

namespace moonmill {

// Keeps every touch from the interface for a while.
class UIBlocker : public Singleton<UIBlocker> {
 public:
  engine::Ref<engine::SceneObject> Blocker;

  void Fields(engine::Archive& archive) override { archive("Blocker", Blocker); }

  // The callback runs when the blocking stops.
  void StartBlocking(engine::Callback<> callback = {}) {
    Blocker->SetActive(true);
    _callback = std::move(callback);
  }

  void StopBlocking() {
    Blocker->SetActive(false);
    std::exchange(_callback, {})();
  }

 private:
  engine::Callback<> _callback;
};

}  // namespace moonmill
