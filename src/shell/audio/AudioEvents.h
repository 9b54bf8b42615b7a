#pragma once

#include "engine/Kernel.h"

namespace moonmill {

enum class AudioBusEnum { SFX, MUSIC };

// Makes a sound fade with the distance between its emitter and a listener.
struct AudioTarget3D {
  engine::Ref<engine::SceneObject> SoundSourcePosition;
  engine::Ref<engine::SceneObject> TargetPosition;
  // Where the listener is when there is no `TargetPosition`.
  engine::Vec3 Position;
  // The radius at which the volume reaches 0.
  float Distance = 0;
  float Area = 0;

  void Fields(engine::Archive& archive) {
    archive("SoundSourcePosition", SoundSourcePosition);
    archive("TargetPosition", TargetPosition);
    archive("Position", Position);
    archive("Distance", Distance);
    archive("Area", Area);
  }
};

// The requests of `AudioManager`, heard by every group. Their arguments are those of the manager's
// operations.
struct AudioEvents {
  static inline engine::Event<std::string, bool, int> OnPlay;
  static inline engine::Event<std::string, bool, int, float> OnPlayWithCrossfade;
  static inline engine::Event<std::string, float, bool, int> OnPlayCustomVolume;
  static inline engine::Event<std::string, AudioTarget3D, bool, int> OnPlayTargetVolume;
  static inline engine::Event<std::string, int> OnPause, OnUnpause, OnStop;
  static inline engine::Event<AudioBusEnum> OnMuteBus, OnUnmuteBus;
  static inline engine::Event<> OnUpdateBusVolume;
  static inline engine::Event<std::string, int, float, float> OnFade;
  static inline engine::Event<std::string, int, float, bool> OnPlayWithFadeIn;
  static inline engine::Event<std::string, int, float> OnStopWithFadeOut;

  // Call this after changing a bus volume of the manager.
  static void UpdateBusVolume() { OnUpdateBusVolume.Raise(); }
};

}  // namespace moonmill
