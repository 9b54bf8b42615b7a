/*
 * Loads sounds by name, keeps each result, and passes the samples to the sound device. Without a
 * device the length of a sound is still known, from its header alone. Asking for the length is
 * enough to load the sound.
 */
#include "engine/audio/Mixer.h"

#include <array>
#include <fstream>

#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/scene/Engine.h"

namespace engine {
namespace {

std::string SoundPath(const std::string& name) { return "sounds/" + name + ".wav"; }

// The 44 bytes that the content build writes before the samples.
struct WavHeader {
  // The fields fall on their natural alignment, 22 + 2 + 4 + 4 + 2 + 2 + 4 + 4 = 44 bytes, so the
  // header can be read straight into the struct.
  std::array<char, 22> Opening;
  uint16_t Channels;
  uint32_t Rate;
  uint32_t BytesPerSecond;
  uint16_t BytesPerFrame;
  uint16_t Bits;
  std::array<char, 4> Chunk;
  uint32_t Bytes;

  bool Playable() const {
    return Chunk == std::array{'d', 'a', 't', 'a'} && Bits == 16 && Channels <= 2 && BytesPerSecond > 0;
  }
};

// With no device only the length matters, and the samples stay on the disk.
Mixer::Samples ReadSamples(const std::string& name, AudioDevice* device) {
  std::ifstream file(Assets::Locate(SoundPath(name)), std::ios::binary);
  WavHeader header{};
  file.read(reinterpret_cast<char*>(&header), sizeof header);
  std::vector<uint8_t> samples(device && header.Playable() ? header.Bytes : 0);
  file.read(reinterpret_cast<char*>(samples.data()), std::ssize(samples));
  // The stream has failed if the file is absent, the header is cut short, or fewer samples follow
  // than it announces.
  if (!file || !header.Playable()) {
    LogError("The sound '" + name + "' is missing, or is not a 16-bit WAV file");
    return {};
  }
  // At 88200 bytes per second, 176400 bytes last 2 seconds. `Playable` has already ruled out a
  // division by zero.
  return {static_cast<float>(static_cast<double>(header.Bytes) / header.BytesPerSecond),
          device ? device->NewBuffer(samples, header.Channels, static_cast<int>(header.Rate)) : 0};
}

}  // namespace

bool Sound::Exists(const std::string& name) { return Assets::Exists(SoundPath(name)); }

float Sound::Length() const { return SystemOf<Mixer>().Load(*this).Seconds; }

Mixer::Mixer() {
  if (!Engine::Options().HasSound) return;
  _device = AudioDevice::Open();
  if (!_device) LogInfo("No sound device was found, so the game runs silent");
}

Mixer::Samples Mixer::Load(const Sound& sound) {
  if (!sound) return {};
  const auto [entry, added] = _loaded.try_emplace(sound.Name());
  // A failed sound keeps its empty entry, so it is not read again and its error is logged once.
  if (added) entry->second = ReadSamples(sound.Name(), Device());
  return entry->second;
}

void Mixer::OnPause(bool paused) {
  if (_device) _device->SetSuspended(paused);
}

}  // namespace engine
