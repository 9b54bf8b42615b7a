#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace engine {

// The sound card, of which one is open at a time. It only makes noise: playback positions are kept by the
// sources themselves. Buffers and voices are numbered from 1, and voice 0 is silently ignored.
class AudioDevice {
 public:
  // Null when there is no device.
  static std::unique_ptr<AudioDevice> Open();

  AudioDevice() = default;
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;
  ~AudioDevice();

  // Takes 16-bit samples of one or two channels.
  unsigned NewBuffer(std::span<const uint8_t> samples, int channels, int rate);
  unsigned NewVoice();
  void DeleteVoice(unsigned voice);

  void Play(unsigned voice, unsigned buffer, float fromSeconds);
  void Stop(unsigned voice);
  void Adjust(unsigned voice, float volume, bool loop);

  // Holds every voice where it is, and lets the mixing thread sleep.
  void SetSuspended(bool suspended);

 private:
  std::vector<unsigned> _buffers;
};

}  // namespace engine
