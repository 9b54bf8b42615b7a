#pragma once

#include "engine/tween/AnimationClip.h"

namespace engine {

// Plays one of its named clips at a time, while it is enabled. docs/motion.md shows the data.
class Animator : public Component {
 public:
  OrderedMap<std::string, AnimationClip> Clips;
  // Plays whenever the animator is enabled.
  std::string Default;
  // The clip that each trigger plays; an empty name stops.
  OrderedMap<std::string, std::string> Triggers;
  bool Unscaled = false;

  void Fields(Archive& archive) override;
  void Check(std::vector<std::string>& problems) override;

  // Starts the clip from its beginning. An unknown name is logged.
  void Play(const std::string& clip);
  void SetTrigger(const std::string& trigger);
  // Puts back what the clip has changed.
  void Stop();
  // True also while a finished clip holds its last pose.
  bool HasClip() const { return !_clip.empty(); }
  const std::string& CurrentClip() const { return _clip; }

 private:
  void OnEnable() override;
  void OnDisable() override { Stop(); }
  void OnUpdate() override;

  // False when an event has stopped or changed the clip.
  bool RaiseEvents(const AnimationClip& clip, float after, float upTo);

  // The playing clip, found by its place among the clips, which is checked against its name in case the
  // clips have changed since.
  AnimationClip& Playing();

  std::string _clip;
  std::ptrdiff_t _playing = 0;
  float _time = 0;
  bool _fresh = false;
  bool _finished = false;
};

}  // namespace engine
