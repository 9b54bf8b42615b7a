/*
 * Makes timelines, keeps them in a list and moves the running ones in the tween phase. The list
 * shares ownership while handles are weak, so a timeline dropped from it is gone unless a sequence
 * holds it as a step.
 */
#include "engine/tween/TweenRunner.h"

#include "engine/time/Time.h"

namespace engine {

std::shared_ptr<Timeline> TweenRunner::Start(Ref<Owner> target, float seconds) {
  auto timeline = std::make_shared<Timeline>();
  timeline->Target = &*target;
  timeline->Seconds = seconds > 0 ? seconds : 0;
  _timelines.push_back(timeline);
  return timeline;
}

std::vector<std::shared_ptr<Timeline>> TweenRunner::RunningOn(const Owner* target) const {
  std::vector<std::shared_ptr<Timeline>> found;
  for (const auto& timeline : _timelines) {
    if (timeline->Running() && !timeline->Nested && timeline->Target.Pointer() == target)
      found.push_back(timeline);
  }
  return found;
}

void TweenRunner::Run(Phase phase) {
  if (phase != Phase::Tweens) return;
  // Tweens that a callback starts wait for the next frame.
  const size_t count = _timelines.size();
  for (size_t index = 0; index < count; ++index) {
    // Refers to the timeline, not to its place in the list, which may move in memory when a
    // callback starts a tween.
    Timeline& timeline = *_timelines[index];
    if (timeline.Nested || !timeline.Running()) continue;
    try {
      timeline.Advance(timeline.TimeScale * (timeline.Unscaled ? Time::UnscaledDelta() : Time::Delta()));
    } catch (...) {
      // The one that threw is killed, so it isn't tried again next frame, and those after it still
      // get their turn.
      ReportException(nullptr);
      timeline.Kill();
    }
  }
  // Nested timelines leave the list too, as their sequence now owns and moves them.
  std::erase_if(_timelines, [](const auto& timeline) { return timeline->Nested || !timeline->Running(); });
}

}  // namespace engine
