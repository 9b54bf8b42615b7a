#pragma once

#include "engine/audio/Sound.h"
#include "engine/scene/Component.h"

namespace engine {

// Plays one sound at a time, until it is disabled. Its position follows the engine's unscaled clock, so it
// behaves the same with and without a sound device.
class SoundSource : public Component {
 public:
  Sound Clip;

  void Fields(Archive& archive) override;

  // Starts afresh: at the position set since the last play, or else at the beginning.
  void Play();
  void Stop();
  void Pause();
  void Unpause();
  bool Playing() const;

  // In seconds; exactly 0 unless playing or paused.
  float Position() const;
  void SetPosition(float seconds);

  float Volume() const { return _volume; }
  // Clamped to 0..1.
  void SetVolume(float volume);
  bool Muted() const { return _muted; }
  void SetMuted(bool muted);
  bool Looping() const { return _looping; }
  void SetLooping(bool looping);

 private:
  enum class State { Idle, Playing, Paused };

  void OnDisable() override;
  double Played() const;
  void PlayFrom(float seconds);
  void AdjustVoice();

  State _state = State::Idle;
  // The position at `_since` on the clock.
  float _from = 0;
  double _since = 0;
  float _length = 0;
  float _nextStart = 0;
  float _volume = 1;
  bool _muted = false;
  bool _looping = false;
  unsigned _voice = 0;
};

}  // namespace engine
