/*
 * Moves an object from waypoint to waypoint. Initialize places it at the start and aims it at the
 * next point; Play then lets OnUpdate advance it each frame until the goal is passed.
 */
#include "progression/map/GobbertMapPath.h"

#include <algorithm>

namespace moonmill {

void GobbertMapPath::Fields(engine::Archive& archive) {
  archive("Particles", Particles);
  archive("Waypoints", Waypoints);
  archive("MoveSpeed", MoveSpeed);
  archive("Skeleton", Skeleton);
  archive.Action("PositionAt", &GobbertMapPath::PositionAt);
  archive.Action("Play", &GobbertMapPath::Play);
  archive.Action("Test", &GobbertMapPath::Test);
}

void GobbertMapPath::Initialize(int startPositionIndex, int targetPositionIndex) {
  // A goal beyond the list is cut to the last waypoint: with three waypoints, a target of 4
  // becomes 2.
  _endIndex = std::min(targetPositionIndex, static_cast<int>(Waypoints.size()) - 1);
  PositionAt(startPositionIndex);
  HeadFor(startPositionIndex + 1);
  CallAfter(0.5, &GobbertMapPath::Play);
}

void GobbertMapPath::PositionAt(int index) {
  Object().SetWorldPosition(Waypoints.at(index)->WorldPosition());
  Object().SetScale(Waypoints.at(index)->Scale());
}

void GobbertMapPath::Play() {
  _shouldMove = true;
  Skeleton->SetAnimation("runcycle", true);
}

void GobbertMapPath::HeadFor(int index) {
  _waypointIndex = index;
  if (index < std::ssize(Waypoints)) Object().SetScale(Waypoints[index]->Scale());
}

void GobbertMapPath::OnUpdate() {
  if (!_shouldMove) return;
  // The index passes the end only after arriving there. A start at or beyond the goal therefore
  // finishes on its first moving update.
  if (_waypointIndex > _endIndex) {
    Skeleton->SetAnimation("idle", true);
    Particles->SetActive(true);
    _shouldMove = false;
    return;
  }
  const engine::Vec2 here = Object().WorldPosition().XY();
  const engine::Vec2 there = Waypoints.at(_waypointIndex)->WorldPosition().XY();
  const float step = MoveSpeed * engine::Time::Delta();
  // At speed 2 and a frame of 0.05 s a step is 0.1. Anything nearer snaps to the waypoint, which
  // prevents overshooting and normalizing a zero vector.
  const bool arrives = engine::Distance(here, there) <= step;
  Object().SetWorldPosition(arrives ? there : here + (there - here).Normalized() * step);
  if (arrives) HeadFor(_waypointIndex + 1);
}

}  // namespace moonmill
