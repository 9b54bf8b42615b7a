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

// Everything on the screen now that breaks a rule, texts first.
std::vector<Finding> AuditScreen();

// A veil of dark colour over all or nearly all of the screen, that tells the player to look elsewhere.
bool IsDimming(const Sighting& seen);

// Reference units, those of a 1080 by 1920 screen, for a length in screen pixels.
float InUnits(float pixels);

}  // namespace drive
