#include "engine/audio/Mixer.h"

#include <SDL2/SDL_audio.h>

#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/scene/Engine.h"

namespace engine {
namespace {

std::string SoundPath(const std::string& name) { return "sounds/" + name + ".wav"; }

Mixer::Samples ReadSamples(const std::string& name, AudioDevice* device) {
  SDL_AudioSpec format{};
  Uint8* bytes = nullptr;
  Uint32 size = 0;
  const std::string file = Assets::Locate(SoundPath(name));
  const bool read = !file.empty() && SDL_LoadWAV(file.c_str(), &format, &bytes, &size);
  const std::unique_ptr<Uint8, void (*)(Uint8*)> owned(bytes, SDL_FreeWAV);
  if (!read || format.format != AUDIO_S16 || format.channels > 2) {
    LogError("The sound '" + name + "' is missing, or is not a 16-bit WAV file");
    return {};
  }
  const double bytesPerSecond = 2.0 * format.channels * format.freq;
  return {static_cast<float>(size / bytesPerSecond),
          device ? device->NewBuffer({bytes, size}, format.channels, format.freq) : 0};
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
  if (added) entry->second = ReadSamples(sound.Name(), Device());
  return entry->second;
}

void Mixer::OnPause(bool paused) {
  if (_device) _device->SetSuspended(paused);
}

}  // namespace engine
