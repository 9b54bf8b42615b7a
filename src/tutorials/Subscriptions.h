#pragma once

#include "engine/Kernel.h"

namespace moonmill {

// Remembers which static events an owner listens to, so that it can leave them all at once.
class Subscriptions {
 public:
  template <class Event, class Self, class Handler>
  void Add(Event& event, Self* owner, Handler handler) {
    event.Add(owner, std::move(handler));
    if (std::ranges::find(_events, &event) == _events.end()) _events.push_back(&event);
  }

  void Clear(const engine::Owner* owner) {
    for (engine::Subscribers* event : std::exchange(_events, {})) event->RemoveAll(owner);
  }

 private:
  std::vector<engine::Subscribers*> _events;
};

}  // namespace moonmill
