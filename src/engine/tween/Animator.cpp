/*
 * Plays one named clip at a time. `Play` undoes the clip before it, notes the rest state and shows
 * time 0; `OnUpdate` then moves time on, raises the events passed, shows the tracks, and loops,
 * holds or goes on to the next clip. An event may call `Play` or `Stop` in mid-update, so
 * `RaiseEvents` reports when the update must break off.
 */
#include "engine/tween/Animator.h"

#include <ranges>

#include "engine/base/Log.h"
#include "engine/time/Time.h"

namespace engine {

void Animator::Fields(Archive& archive) {
  archive("Clips", Clips);
  archive("Default", Default);
  archive("Triggers", Triggers);
  archive("Unscaled", Unscaled);
  archive.Action("Play", &Animator::Play);
  archive.Action("SetTrigger", &Animator::SetTrigger);
  archive.Action("Stop", &Animator::Stop);
}

void Animator::Check(std::vector<std::string>& problems) {
  const auto follow = [&](const std::string& name) {
    if (!name.empty() && !Clips.Contains(name)) problems.push_back("there is no clip '" + name + "'");
  };
  follow(Default);
  for (const auto& [trigger, clip] : Triggers) follow(clip);
  for (const auto& [name, clip] : Clips) follow(clip.Next);
}

void Animator::Play(const std::string& clip) {
  AnimationClip* found = Clips.Find(clip);
  if (!found) {
    LogError(Object().Path() + " has no animation clip '" + clip + "'");
    return;
  }
  // The argument may be `_clip` itself, which stopping clears.
  std::string name = clip;
  // The old clip must be undone before `Begin`, which takes what it finds as the rest state.
  Stop();
  _clip = std::move(name);
  // Called here only to point `_playing` at the new clip.
  Playing();
  _time = 0;
  _fresh = true;
  _finished = false;
  SetUpdating(true);
  for (AnimationTrack& track : found->Tracks) track.Begin(Object());
  for (AnimationTrack& track : found->Tracks) track.Show(0);
}

void Animator::SetTrigger(const std::string& trigger) {
  const std::string* clip = Triggers.Find(trigger);
  if (!clip) {
    LogError(Object().Path() + " has no animation trigger '" + trigger + "'");
  } else if (clip->empty()) {
    Stop();
  } else {
    Play(*clip);
  }
}

void Animator::Stop() {
  AnimationClip* clip = Clips.Find(std::exchange(_clip, {}));
  if (!clip) return;
  for (AnimationTrack& track : std::views::reverse(clip->Tracks)) track.Undo();
}

void Animator::OnEnable() {
  if (!HasClip() && !Default.empty()) Play(Default);
}

void Animator::OnUpdate() {
  // A finished clip holds its last pose with nothing more to do, until the next one plays.
  if (!HasClip() || _finished) return SetUpdating(false);
  AnimationClip& clip = Playing();
  const float length = clip.Length();
  // Starting at -1 lets an event at time 0 pass the `event.Time > after` test.
  const float after = std::exchange(_fresh, false) ? -1 : _time;
  _time += Unscaled ? Time::UnscaledDelta() : Time::Delta();
  if (!RaiseEvents(clip, after, _time)) return;
  if (clip.Loop && _time >= length && length > 0) {
    // With a length of 1, time 2.3 goes on at 0.3; a lap skipped whole raises no events.
    _time = std::fmod(_time, length);
    if (!RaiseEvents(clip, -1, _time)) return;
  }
  for (AnimationTrack& track : clip.Tracks) {
    if (HasClip()) track.Show(_time);
  }
  _finished = _time >= length;
  // `Play` starts the next clip at 0, so time past the end is dropped.
  if (_finished && HasClip() && !clip.Next.empty()) Play(clip.Next);
}

// `_playing` is a remembered index that counts only while the entry there still has the right
// name; otherwise a search sets it again.
AnimationClip& Animator::Playing() {
  const auto entry = [&] { return Clips.begin() + _playing; };
  if (_playing < std::ssize(Clips) && entry()->first == _clip) return entry()->second;
  _playing = 0;
  while (_playing < std::ssize(Clips) && entry()->first != _clip) ++_playing;
  return Clips.At(_clip);
}

bool Animator::RaiseEvents(const AnimationClip& clip, float after, float upTo) {
  for (const AnimationEvent& event : clip.Events) {
    if (event.Time > after && event.Time <= upTo) event.Do.Raise();
    // A clip restarted by its own event keeps its name, so `_fresh` is what shows it.
    if (!HasClip() || _fresh) return false;
  }
  return true;
}

}  // namespace engine
