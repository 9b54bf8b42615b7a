#pragma once

#include <box2d/box2d.h>

#include <functional>
#include <vector>

namespace bench {

// A copy of the running game's walls, obstacles and pieces in Box2D alone. Nothing in it sleeps, and a piece
// that drains out goes back in at the top.
class BareBottle {
 public:
  BareBottle();

  // Plays `frames` frames of the game, noting each new shape of its walls, so that the copy's neck opens and
  // shuts on the same steps as the game's did.
  void FollowNeck(const std::function<void()>& frame, int frames);
  void Step();
  int Pieces() const { return static_cast<int>(_pieces.size()); }
  int NeckChanges() const { return static_cast<int>(_neck.size()); }

 private:
  struct Walls {
    int Step = 0;
    std::vector<b2PolygonShape> Parts;
  };

  static Walls WallsOf(const b2Body& body, int step);
  void Build(const Walls& walls);

  b2World _world;
  std::vector<b2Body*> _pieces;
  const b2Body* _gameWalls = nullptr;
  b2Body* _walls = nullptr;
  b2FixtureDef _wallsSurface;
  std::vector<Walls> _neck;
  size_t _nextChange = 0;
  int _steps = 0;
};

}  // namespace bench
