#pragma once

#include <string>

#include "engine/base/Event.h"

namespace moonmill {

// What the tutorials allow so far. Until their progress has loaded, none is completed and none runs.
struct TutorialGate {
  static constexpr const char* TaskBar = "01_FTUE_2";
  static constexpr const char* Tasks = "01_FTUE_3";
  static constexpr const char* Frenzy = "03_Rage";
  static constexpr const char* Ads = "05_Ads";

  static engine::Event<std::string>& OnCompleted();
  static bool IsCompleted(const std::string& tutorialId);
  static bool IsStageRunning(const std::string& stageName);
};

}  // namespace moonmill
