/*
 * Plays a clip by keeping a clock-based account of its position and steering a device voice beside
 * it. PlayFrom is the one way into the Playing state, and Played and Position work out the rest
 * from `_from`, `_since` and `_length`. A voice is made only for a clip that has a buffer, so a
 * nonzero `_voice` implies a device.
 */
#include "engine/audio/SoundSource.h"

#include "engine/audio/Mixer.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

// Call only when `_voice` is nonzero, since Device() is null in a run without one.
AudioDevice& OpenDevice() { return *Use<Mixer>().Device(); }

}  // namespace

void SoundSource::Fields(Archive& archive) {
  archive("Clip", Clip);
  archive("Volume", _volume);
  archive("Muted", _muted);
  archive("Looping", _looping);
  archive.Action("Play", &SoundSource::Play);
  archive.Action("Stop", &SoundSource::Stop);
}

void SoundSource::Play() {
  // The exchange uses up the start position, so the next Play begins at 0 again.
  if (ActiveAndEnabled()) PlayFrom(std::exchange(_nextStart, 0));
}

void SoundSource::Stop() {
  _state = State::Idle;
  if (_voice) OpenDevice().Stop(_voice);
}

void SoundSource::Pause() {
  if (!Playing()) return;
  // Must come before Stop, which sets Idle and would make Position return 0.
  _from = Position();
  Stop();
  _state = State::Paused;
}

void SoundSource::Unpause() {
  if (_state == State::Paused) PlayFrom(_from);
}

// A clip that runs out leaves `_state` at Playing; the comparison with `_length` is what ends it.
bool SoundSource::Playing() const { return _state == State::Playing && (_looping || Played() < _length); }

float SoundSource::Position() const {
  if (_state == State::Paused) return _from;
  // Wraps looped time into one lap: 7 s played of a 3 s clip gives 1. `_length` is above 0 here,
  // because PlayFrom refuses an empty clip.
  return Playing() ? static_cast<float>(std::fmod(Played(), _length)) : 0;
}

void SoundSource::SetPosition(float seconds) {
  // Written so that NaN, like a negative value, becomes 0.
  _nextStart = seconds > 0 ? seconds : 0;
  if (_state == State::Paused) _from = _nextStart;
  if (Playing()) PlayFrom(_nextStart);
}

void SoundSource::SetVolume(float volume) {
  _volume = volume > 0 ? Clamp01(volume) : 0;
  AdjustVoice();
}

void SoundSource::SetMuted(bool muted) {
  _muted = muted;
  AdjustVoice();
}

void SoundSource::SetLooping(bool looping) {
  // Settle the laps played so far, so that a sound neither ends early nor comes back to life.
  if (_state == State::Playing && !Playing()) _state = State::Idle;
  // Keeps only the place within the current lap. With 7 s played of a 3 s clip, turning looping
  // off leaves 2 s to go, not an immediate end.
  _from = Position();
  _since = Time::UnscaledNow();
  _looping = looping;
  AdjustVoice();
}

void SoundSource::OnDisable() {
  _state = State::Idle;
  // Zeroing `_voice` makes the next PlayFrom ask for a new one.
  if (_voice) OpenDevice().DeleteVoice(std::exchange(_voice, 0));
}

double SoundSource::Played() const { return _from + (Time::UnscaledNow() - _since); }

void SoundSource::PlayFrom(float seconds) {
  Mixer& mixer = SystemOf<Mixer>();
  const Mixer::Samples samples = mixer.Load(Clip);
  // Also catches a clip of length 0, as `seconds` is never negative.
  if (seconds >= samples.Seconds) return Stop();
  _state = State::Playing;
  _from = seconds;
  _since = Time::UnscaledNow();
  _length = samples.Seconds;
  // The clock is already set, so a silent clip still advances and ends on time.
  if (!samples.Buffer) return;
  if (!_voice) _voice = mixer.Device()->NewVoice();
  AdjustVoice();
  mixer.Device()->Play(_voice, samples.Buffer, seconds);
}

void SoundSource::AdjustVoice() {
  // Clamped again because Fields hands `_volume` to the archive directly, past SetVolume.
  if (_voice) OpenDevice().Adjust(_voice, _muted ? 0 : Clamp01(_volume), _looping);
}

}  // namespace engine
