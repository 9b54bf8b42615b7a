/*
 * Drives OpenAL for the playing of sounds. `Open` makes its context the current one, and the later
 * calls, the destructor included, work on whatever context is current instead of a stored handle.
 */
#include "engine/audio/AudioDevice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

namespace engine {

std::unique_ptr<AudioDevice> AudioDevice::Open() {
  ALCdevice* device = alcOpenDevice(nullptr);
  if (!device) return nullptr;
  ALCcontext* context = alcCreateContext(device, nullptr);
  if (!context) {
    alcCloseDevice(device);
    return nullptr;
  }
  alcMakeContextCurrent(context);
  return std::make_unique<AudioDevice>();
}

AudioDevice::~AudioDevice() {
  // Buffers are deleted while the context is still current. OpenAL refuses to delete a buffer that
  // a voice still holds, so voices have to be gone before the device.
  alDeleteBuffers(static_cast<ALsizei>(_buffers.size()), _buffers.data());
  ALCcontext* context = alcGetCurrentContext();
  // The device is found through the context, so this comes before the context is let go.
  ALCdevice* device = alcGetContextsDevice(context);
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(context);
  alcCloseDevice(device);
}

unsigned AudioDevice::NewBuffer(std::span<const uint8_t> samples, int channels, int rate) {
  ALuint buffer = 0;
  alGenBuffers(1, &buffer);
  // OpenAL copies the samples, so the caller may drop them afterwards.
  alBufferData(buffer, channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
               static_cast<ALsizei>(samples.size()), rate);
  _buffers.push_back(buffer);
  return buffer;
}

unsigned AudioDevice::NewVoice() {
  ALuint voice = 0;
  alGenSources(1, &voice);
  return voice;
}

void AudioDevice::DeleteVoice(unsigned voice) {
  if (voice) alDeleteSources(1, &voice);
}

void AudioDevice::Play(unsigned voice, unsigned buffer, float fromSeconds) {
  if (!voice) return;
  // A playing voice does not accept another buffer, so it is stopped first.
  alSourceStop(voice);
  alSourcei(voice, AL_BUFFER, static_cast<ALint>(buffer));
  alSourcef(voice, AL_SEC_OFFSET, fromSeconds);
  alSourcePlay(voice);
}

void AudioDevice::Stop(unsigned voice) {
  if (voice) alSourceStop(voice);
}

void AudioDevice::Adjust(unsigned voice, float volume, bool loop) {
  if (!voice) return;
  alSourcef(voice, AL_GAIN, volume);
  alSourcei(voice, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}

void AudioDevice::SetSuspended(bool suspended) {
  ALCdevice* device = alcGetContextsDevice(alcGetCurrentContext());
  if (suspended) {
    alcDevicePauseSOFT(device);
  } else {
    alcDeviceResumeSOFT(device);
  }
}

}  // namespace engine
