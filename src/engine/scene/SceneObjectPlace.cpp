/*
 * Works out world places and rectangles from local values and the parent's placement. Setters only
 * mark the object and its descendants as moved; Place computes the result at the next read,
 * placing moved ancestors on the way. The world setters convert through the parent's placement and
 * store local values.
 */
#include "engine/scene/SceneObject.h"

namespace engine {

void SceneObject::SetPosition(Vec3 position) {
  if (std::exchange(_position, position) != position) MarkMoved();
}

void SceneObject::SetRotation(float degrees) {
  if (std::exchange(_rotation, degrees) != degrees) MarkMoved();
}

void SceneObject::SetScale(Vec3 scale) {
  if (std::exchange(_scale, scale) != scale) MarkMoved();
}

void SceneObject::SetSize(Vec2 size) {
  if (std::exchange(_size, size) != size) MarkMoved();
}

void SceneObject::SetAnchors(Rect anchors) {
  if (std::exchange(_anchors, anchors) != anchors) MarkMoved();
}

void SceneObject::SetPivot(Vec2 pivot) {
  if (std::exchange(_pivot, pivot) != pivot) MarkMoved();
}

// Under a parent 200 wide whose anchors span half of it, the stretch is 100, so a wanted width of
// 150 stores a size of 50.
void SceneObject::SetRectSize(Vec2 size) { SetSize(size - Stretch()); }

Vec3 SceneObject::LocalPosition() const { return _position + AnchorPoint(); }

void SceneObject::SetLocalPosition(Vec3 position) { SetPosition(position - AnchorPoint()); }

void SceneObject::SetWorldPosition(Vec3 position) {
  if (!_parent) return SetPosition(position);
  const Placement& outer = _parent->Placed();
  // A parent flattened to zero scale has no inverse, so the position is left alone.
  if (!outer.ToWorld.Invertible()) return;
  SetLocalPosition({outer.ToWorld.Inverse().Point(position.XY()), position.Z - outer.Depth});
}

void SceneObject::SetWorldRotation(float degrees) {
  // Rotations add up along the parents: 90 wanted under a parent at 30 stores 60.
  SetRotation(degrees - (_parent ? _parent->WorldRotation() : 0));
}

void SceneObject::SetWorldPlace(Vec2 position, std::optional<float> degrees) {
  const float depth = Placed().Depth;
  if (!_parent) {
    SetPosition({position, depth});
    if (degrees) SetRotation(*degrees);
    return;
  }
  // The reference holds its values through both setters, which mark only this object and its
  // descendants.
  const Placement& outer = _parent->Placed();
  if (outer.ToWorld.Invertible())
    SetLocalPosition({outer.ToWorld.Inverse().Point(position), depth - outer.Depth});
  if (degrees) SetRotation(*degrees - outer.Degrees);
}

Vec2 SceneObject::WorldScale() const { return _parent ? _parent->WorldScale() * _scale.XY() : _scale.XY(); }

Vec2 SceneObject::AnchorPoint() const {
  // Measured from the parent's pivot, as LocalRect is. Without a parent there is nothing to anchor
  // to, and the point is zero.
  return _parent ? _parent->LocalRect().At(_anchors.At(_pivot)) : Vec2();
}

Vec2 SceneObject::Stretch() const { return _parent ? _parent->LocalRect().Size() * _anchors.Size() : Vec2(); }

// A moved object's descendants are all marked already, since placing one places its ancestors.
void SceneObject::MarkMoved() {
  if (std::exchange(_moved, true)) return;
  for (const auto& child : _children) child->MarkMoved();
}

void SceneObject::Place() const {
  const Vec2 size = _size + Stretch();
  const Affine local = Affine::From(_position.XY() + AnchorPoint(), _rotation, _scale.XY());
  // A size of 100 by 40 with the pivot at (0.5, 0) gives an area from (-50, 0) to (50, 40).
  _placement.Area = {-size * _pivot, size - size * _pivot};
  _placement.ToWorld = _parent ? _parent->Placed().ToWorld * local : local;
  _placement.Depth = _position.Z + (_parent ? _parent->Placed().Depth : 0);
  _placement.Degrees = _rotation + (_parent ? _parent->Placed().Degrees : 0);
  // Counts computations, not setter calls: three changes between two reads raise it by one.
  ++_placement.Version;
  _moved = false;
}

}  // namespace engine
