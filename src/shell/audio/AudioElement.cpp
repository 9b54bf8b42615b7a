/*
 * Drives one sound source. The ways of playing all end in Restart, which sets volume, start
 * position and looping before the source plays. Levels are multiplied by the manager's bus volume,
 * so an AudioManager must exist by then. Fades run in the single tween _fadeTween, and a sound
 * with a 3D target gets its volume anew on each update.
 */
#include "shell/audio/AudioElement.h"

#include "engine/tween/Tweens.h"
#include "shell/audio/AudioManager.h"

namespace moonmill {

void AudioElement::Fields(engine::Archive& archive) {
  archive("Name", Name);
  archive("Source", Source);
  archive("Bus", Bus);
  archive("Voices", Voices);
  archive("Volume", Volume);
  archive("TrimStartPercentage", TrimStartPercentage);
  archive("TrimEndPercentage", TrimEndPercentage);
}

void AudioElement::PlayCustomVolume(float customVolume, bool loop) {
  _target.reset();
  Restart((customVolume > 0 ? customVolume : Volume) * BusVolume(), loop);
}

void AudioElement::PlayTargetVolume(const AudioTarget3D& target, bool loop) {
  // Play clears _target, so the new target has to be stored after it.
  Play(loop);
  _target = target;
  SetUpdating(true);
}

void AudioElement::PlayWithFadeIn(float fadeTime, bool loop) {
  Restart(0, loop);
  Fade(Volume, fadeTime);
}

void AudioElement::Fade(float targetVolume, float fadeTime) {
  _fadeTween.Kill();
  const auto get = [this] { return Source->Volume(); };
  const auto set = [this](float volume) { Source->SetVolume(volume); };
  _fadeTween = engine::TweenTo(this, get, set, targetVolume * BusVolume(), fadeTime).Unscaled();
}

void AudioElement::StopWithFadeOut(float fadeTime) {
  Fade(0, fadeTime);
  // Fade has just replaced the tween, so the stop hangs on the new one. Restart kills it, which
  // keeps an old fade from stopping a sound that was played again.
  _fadeTween.OnComplete({this, &AudioElement::StopAudio});
}

void AudioElement::StopAudio() { Source->Stop(); }

void AudioElement::Mute() {
  Source->SetVolume(0);
  Source->SetMuted(true);
}

void AudioElement::Unmute() {
  // The sound comes back at its own Volume, not at an earlier custom or faded level.
  UpdateBusVolume();
  Source->SetMuted(false);
}

void AudioElement::UpdateBusVolume() { Source->SetVolume(Volume * BusVolume()); }

float AudioElement::UpdateDuration() {
  if (TrimEndPercentage <= TrimStartPercentage) {
    TrimStartPercentage = 0;
    TrimEndPercentage = 100;
  }
  OriginalDuration = Source->Clip.Length();
  // A 40-second clip trimmed to 25 and 75 gives 40 * 50 / 100 = 20 seconds, and Restart begins it
  // at second 10.
  Duration = OriginalDuration * (TrimEndPercentage - TrimStartPercentage) / 100;
  return Duration;
}

void AudioElement::OnUpdate() {
  // The emitter may be destroyed while its sound still plays. Until a sound follows one again, there is
  // nothing to do.
  if (!_target || !_target->SoundSourcePosition) return SetUpdating(false);
  const engine::Vec3 listener =
      _target->TargetPosition ? _target->TargetPosition->WorldPosition() : _target->Position;
  const float distance = engine::Distance(_target->SoundSourcePosition->WorldPosition(), listener);
  // The volume falls in a straight line: with Distance 10 and the emitter 4 away, the factor is
  // (10 - 4) / 10 = 0.6.
  Source->SetVolume(Volume * (_target->Distance - distance) / _target->Distance * BusVolume());
}

float AudioElement::BusVolume() const {
  const engine::Ref<AudioManager> manager = AudioManager::Instance;
  return Bus == AudioBusEnum::MUSIC ? manager->MusicBusVolume : manager->SfxBusVolume;
}

void AudioElement::Restart(float volume, bool loop) {
  _fadeTween.Kill();
  Source->Stop();
  Source->SetVolume(volume);
  // This has to come before the seek, which uses the clip length and the trims as they stand after
  // a reset.
  UpdateDuration();
  Source->SetPosition(OriginalDuration * TrimStartPercentage / 100);
  Source->SetLooping(loop);
  Source->Play();
}

}  // namespace moonmill
