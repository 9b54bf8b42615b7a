#pragma once

#include <string>
#include <vector>

#include "drive/audit/Sightings.h"

namespace drive {

// One thing on the screen that breaks a rule of the look: the object's path, and the rule in words.
struct Finding {
  std::string Path;
  std::string Rule;

  std::string Line() const { return Path + ": " + Rule; }
};

// Texts under 32 reference units high, cut off, over other text, showing a raw key or a price of nothing.
std::vector<Finding> AuditTexts(const std::vector<Sighting>& seen);
// Tap targets under 96 reference units, under a dimming or outside the safe area.
std::vector<Finding> AuditTouches(const std::vector<Sighting>& seen);
// Buttons of the interface over a control or a label of the world, which scrolls under them.
std::vector<Finding> AuditFloor(const std::vector<Sighting>& seen);

// Everything on the screen now that breaks a rule, texts first.
std::vector<Finding> AuditScreen();

// A veil of dark colour over all or nearly all of the screen, that tells the player to look elsewhere.
bool IsDimming(const Sighting& seen);

// Reference units, those of a 1080 by 1920 screen, for a length in screen pixels.
float InUnits(float pixels);

// The developer's tools stay above everything, in a corner of their own, and are no part of the game.
bool ForDevelopers(const engine::Ref<engine::SceneObject>& object);

// A thing of the world is hit wherever a finger lands, and may do nothing.
bool WantsTaps(const engine::SceneObject& object);

// Numbers that float up from where they were earned pass over, under and through whatever is on their way,
// for a moment, as they rise and fade.
bool Floats(const Sighting& seen);

}  // namespace drive
