#pragma once

#include "engine/base/Event.h"

namespace moonmill {

// Fills the `ProgressManager`: its worlds from the configuration, its scores from the player data.
class IProgressService {
 public:
  static constexpr const char* PlayerDataKey = "progress";

  virtual ~IProgressService() = default;
  virtual void TitleInitialized() = 0;
  virtual void PlayerInitialized() = 0;
};

struct ProgressEvents {
  static inline engine::Event<> OnWorldsInitialized;
  static inline engine::Event<> OnWorldsProgressInitialized;

  static void WorldsInitialized() { OnWorldsInitialized.Raise(); }
  static void WorldsProgressInitialized() { OnWorldsProgressInitialized.Raise(); }
};

}  // namespace moonmill
