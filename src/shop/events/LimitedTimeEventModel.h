#pragma once

#include "core/prerequisites/IPrerequisite.h"

namespace moonmill {

// A dated episode with its own player data, documents and sprites.
struct LimitedTimeEventModel {
  // -1 means unnumbered.
  int32_t Number = 0;
  std::string Name;
  // The event is active while all of them hold.
  PrerequisiteList Prerequisites;
  // For each configuration key, the key of the event's own document.
  engine::OrderedMap<std::string, std::string> Configurations;
  engine::OrderedMap<std::string, engine::Value> CustomData;

  void Fields(engine::Archive& archive) {
    archive("Number", Number);
    archive("Name", Name);
    archive("Prerequisites", Prerequisites);
    archive("Configurations", Configurations);
    archive("CustomData", CustomData);
  }

  // The key of its player data.
  std::string Id() const { return std::to_string(Number) + "_" + Name; }
};

// The configuration document "events".
struct LimitedTimeEventsModel {
  // The order decides which event is active and which is upcoming.
  std::vector<std::shared_ptr<LimitedTimeEventModel>> Events;
  PrerequisiteList UnlockPrerequisites;
  engine::OrderedMap<std::string, std::string> CustomData;
  // The saved data of an event this many numbers behind, or more, is removed.
  int32_t EventDifferenceToKeep = 3;

  void Fields(engine::Archive& archive) {
    archive("Events", Events);
    archive("UnlockPrerequisites", UnlockPrerequisites);
    archive("CustomData", CustomData);
    archive("EventDifferenceToKeep", EventDifferenceToKeep);
  }
};

}  // namespace moonmill
