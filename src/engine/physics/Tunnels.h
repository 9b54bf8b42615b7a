#pragma once

#include <box2d/box2d.h>

#include <limits>

namespace engine {

// What a collider is to a step that might carry it through something: its narrowest width across, and how
// far its parts lie from its body's origin, which a turn swings them by. A circle's part is its centre.
struct Extent {
  float Width = std::numeric_limits<float>::infinity();
  float Reach = 0;

  void Add(const b2Shape& shape);
};

// Box2D's time of impact stops a body that one step would carry through a wall or a still obstacle, but it
// is the dearest part of a step, run for every moving body against every wall. This says whether the next
// step could need it: whether some body, and the wall it meets, would together go more than three quarters
// of the way to the point past which Box2D pushes the body out on the far side. That point is half their
// widths together: a circle that meets a slab is pushed back while its centre has not crossed the slab's
// middle. The quarter kept back is for what gravity and the solver add during the step.
class TunnelWatch {
 public:
  static constexpr float Share = 0.75f;

  TunnelWatch(float step, float gravity) : _step(step), _gravity(gravity) {}

  // Each collider that meets something, after the game has moved it for the step.
  void Add(const b2Body& body, const Extent& extent);
  bool CouldTunnel() const;

 private:
  float _step, _gravity;
  float _thinnestWall = std::numeric_limits<float>::infinity();
  // In metres a step.
  float _fastestWall = 0;
  // The most that a moving body's step goes beyond its own share of the way: its travel less three
  // quarters of half its width.
  float _closestBody = -std::numeric_limits<float>::infinity();
  bool _bullet = false;
};

}  // namespace engine
