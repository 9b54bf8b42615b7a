#pragma once

#include <box2d/box2d.h>

#include <vector>

namespace bench {

// A copy of the running game's walls, obstacles and pieces in Box2D alone. Nothing in it sleeps, and a piece
// that drains out goes back in at the top.
class BareBottle {
 public:
  BareBottle();

  void Step();
  int Pieces() const { return static_cast<int>(_pieces.size()); }

 private:
  b2World _world;
  std::vector<b2Body*> _pieces;
};

}  // namespace bench
