#pragma once

#include <map>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/Sound.h"
#include "engine/scene/System.h"

namespace engine {

// The loaded sounds, and the device when this run has one.
class Mixer : public System {
 public:
  struct Samples {
    float Seconds = 0;
    // 0 without a device, and for a sound that could not be read.
    unsigned Buffer = 0;
  };

  Mixer();

  AudioDevice* Device() const { return _device.get(); }
  Samples Load(const Sound& sound);

  void OnPause(bool paused) override;

 private:
  std::unique_ptr<AudioDevice> _device;
  std::map<std::string, Samples> _loaded;
};

}  // namespace engine
