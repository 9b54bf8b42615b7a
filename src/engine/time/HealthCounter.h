#pragma once

#include "engine/scene/Component.h"

namespace engine {

// Measures the frame rate over each second, and the process's memory.
class HealthCounter : public Component {
 public:
  // Of the last whole second; 0 before that.
  int AverageFps() const { return _averageFps; }
  int MinFps() const { return _minFps; }
  int MaxFps() const { return _maxFps; }

  // In bytes: what is in use, and what has been taken from the system for it.
  static int64_t AllocatedMemory();
  static int64_t TotalMemory();

 private:
  void OnUpdate() override;

  struct Sample {
    int Frames = 0;
    float Seconds = 0;
    float Shortest = std::numeric_limits<float>::max();
    float Longest = 0;
  };

  Sample _sample;
  int _averageFps = 0;
  int _minFps = 0;
  int _maxFps = 0;
};

}  // namespace engine
