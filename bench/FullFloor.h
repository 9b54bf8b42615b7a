#pragma once

#include "drive/Session.h"

namespace bench {

// The real game on its busiest floor: the last level, with a Pockle at each of the eight machines and the
// bottle kept full.
class FullFloor {
 public:
  // Half as many again as the largest bottle holds.
  static constexpr int Pieces = 150;

  // The game's chance is drawn from the moment it starts, so floors that start at one moment play alike.
  FullFloor(const std::string& dataFolder, double now);

  // Makes up for what was eaten, and runs one frame without drawing.
  void Frame();
  int PiecesInBottle() const;

  drive::Session Game;

 private:
  void WaitUntilLoaded();
  void Restart();
};

}  // namespace bench
