/*
 * Keeps one current animation, a queue behind it and a pose to blend from. Advance moves the time,
 * raises events and starts queued entries, while Sample works out a pose without changing
 * anything. Changes of animation raise _changes, by which Advance sees that a handler has taken
 * over and stops.
 */
#include "engine/skeleton/SkeletonTrack.h"

namespace engine {

void SkeletonTrack::Set(Entry entry, const Rig& rig) {
  _queue.clear();
  Begin(std::move(entry), rig);
}

void SkeletonTrack::Queue(Entry entry, const Rig& rig) {
  _queue.push_back(std::move(entry));
  // With other entries waiting, Advance is in the midst of an ending and will start the first
  // itself.
  if (!Playing() && _queue.size() == 1) BeginNext(rig);
}

void SkeletonTrack::Clear() {
  _queue.clear();
  _current = {};
  ++_changes;
}

void SkeletonTrack::Begin(Entry entry, const Rig& rig) {
  RigPose before;
  // Has to sample before _current is replaced. A blend still under way is included, so an
  // interrupted crossover does not jump.
  if (Current() && entry.Animation->Blend > 0) Sample(rig, before);
  _blendFrom = std::move(before);
  _sinceBegun = 0;
  _current = std::move(entry);
  Rewind();
  ++_changes;
}

void SkeletonTrack::BeginNext(const Rig& rig) {
  Begin(std::move(_queue.front()), rig);
  _queue.pop_front();
}

void SkeletonTrack::Rewind() {
  _time = 0;
  _nextEvent = 0;
  _ended = false;
}

void SkeletonTrack::Advance(float seconds, const Rig& rig, const Event<std::string>& onEvent,
                            const Event<std::string>& onComplete) {
  while (Playing() && seconds > 0) {
    // This copy keeps the animation and its name alive if a handler replaces _current.
    const auto animation = _current.Animation;
    const unsigned changes = _changes;
    const float left = animation->Duration - _time;
    const bool completes = seconds >= left;
    _time = completes ? animation->Duration : _time + seconds;
    _sinceBegun += std::min(seconds, left);
    // The rest carries over: at 0.9 of a 1 s loop, a step of 0.25 s completes it and leaves 0.15 s
    // for the next round.
    seconds -= left;

    while (_nextEvent < animation->Events.size() && animation->Events[_nextEvent].Time <= _time) {
      onEvent.Raise(animation->Events[_nextEvent++].Name);
      if (_changes != changes) return;
    }
    if (!completes) return;

    // A loop of no length would never use up the time.
    _ended = !_current.Loop || animation->Duration == 0;
    _current.OnComplete();
    onComplete.Raise(animation->Name);
    if (_changes != changes) return;
    if (!_queue.empty()) {
      BeginNext(rig);
    } else if (!_ended) {
      Rewind();
    }
  }
}

void SkeletonTrack::Sample(const Rig& rig, RigPose& pose) const {
  rig.Rest(pose);
  if (!Current()) return;
  Current()->Apply(_time, pose);
  // Also keeps a Blend of zero from reaching the division. With a Blend of 0.2 s, 0.05 s after the
  // start the share is 0.25.
  if (_blendFrom.empty() || _ended || _sinceBegun >= Current()->Blend) return;

  const float share = _sinceBegun / Current()->Blend;
  for (size_t bone = 0; bone < pose.size(); ++bone) {
    const BonePose &from = _blendFrom[bone], &to = pose[bone];
    pose[bone] = {Lerp(from.Move, to.Move, share), Lerp(from.Turn, to.Turn, share),
                  Lerp(from.Scale, to.Scale, share), Lerp(from.Alpha, to.Alpha, share)};
  }
}

}  // namespace engine
