#pragma once

#include <deque>
#include <string>

#include "engine/base/Event.h"
#include "engine/skeleton/Rig.h"

namespace engine {

// Plays a rig's animations one after another. Its handlers may set, queue and clear as they please.
class SkeletonTrack {
 public:
  struct Entry {
    // Shares the ownership of its rig.
    std::shared_ptr<const RigAnimation> Animation;
    bool Loop = false;
    Callback<> OnComplete;
  };

  // Changes to the entry at once, crossing over from the present pose, and drops the queue.
  void Set(Entry entry, const Rig& rig);
  void Queue(Entry entry, const Rig& rig);
  void Clear();

  // Raises `onEvent` for each named event passed, and `onComplete` with the animation's name at each end.
  void Advance(float seconds, const Rig& rig, const Event<std::string>& onEvent,
               const Event<std::string>& onComplete);
  void Sample(const Rig& rig, RigPose& pose) const;

  // The animation that plays, or that has ended and holds its last pose.
  const RigAnimation* Current() const { return _current.Animation.get(); }
  bool Playing() const { return _current.Animation && !_ended; }

 private:
  void Begin(Entry entry, const Rig& rig);
  void BeginNext(const Rig& rig);
  void Rewind();

  Entry _current;
  std::deque<Entry> _queue;
  float _time = 0;
  size_t _nextEvent = 0;
  bool _ended = false;
  RigPose _blendFrom;
  float _sinceBegun = 0;
  // Counts changes of animation, so that `Advance` notices one made by a handler.
  unsigned _changes = 0;
};

}  // namespace engine
