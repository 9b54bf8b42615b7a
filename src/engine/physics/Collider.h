#pragma once

#include "engine/physics/Body.h"
#include "engine/physics/Contacts.h"
#include "engine/physics/Outline.h"

namespace engine {

class ColliderProxy;

// A trigger only notices bodies. A pointer collider is there to be pressed, and physics never sees it.
enum class ColliderKind { Solid, Trigger, Pointer };

// A shape that follows its object's place and scale. A solid one without a `Body` stands still.
class Collider : public Component {
 public:
  // A convex polygon, counter-clockwise, or a circle around its one point.
  struct Part {
    Outline Points;
    float Radius = 0;

    bool IsCircle() const { return Points.size() == 1; }
    bool operator==(const Part&) const = default;
  };

  // These are read whenever the collider is enabled.
  ColliderKind Kind = ColliderKind::Solid;
  // Of a trigger: the one layer whose colliders it notices, or empty for every layer.
  std::string Notices;
  float Friction = 0;
  float Bounciness = 0;

  void Fields(Archive& archive) override;

  Vec2 Offset() const { return _offset; }
  void SetOffset(Vec2 offset);
  // Empty when the object has none.
  Ref<Body> AttachedBody() const { return Object().Get<Body>(); }
  bool Contains(Vec2 worldPoint) const;
  Rect WorldBounds() const;

 protected:
  void ShapeChanged() { ++_shapeVersion; }

 private:
  friend class ColliderProxy;

  // In the object's own space, before the offset.
  virtual std::vector<Part> Parts() const = 0;
  void OnEnable() override;
  void OnDisable() override;

  Vec2 _offset;
  uint32_t _shapeVersion = 0;
};

class CircleCollider : public Collider {
 public:
  void Fields(Archive& archive) override;

  float Radius() const { return _radius; }
  void SetRadius(float radius);

 private:
  std::vector<Part> Parts() const override;

  float _radius = 0.5f;
};

class BoxCollider : public Collider {
 public:
  void Fields(Archive& archive) override;

  Vec2 Size() const { return _size; }
  void SetSize(Vec2 size);

 private:
  std::vector<Part> Parts() const override;

  Vec2 _size{1, 1};
};

// Any number of filled outlines, which may be concave but must not cross themselves.
class PolygonCollider : public Collider {
 public:
  void Fields(Archive& archive) override;

  int PathCount() const { return static_cast<int>(_paths.size()); }
  const Outline& Path(int index) const { return _paths.at(index); }
  void SetPath(int index, Outline path);

 private:
  std::vector<Part> Parts() const override;

  std::vector<Outline> _paths;
};

// The enabled colliders of every kind, in the order in which they were enabled.
std::vector<Ref<Collider>> EnabledColliders();
std::vector<Ref<Collider>> CollidersAt(Vec2 worldPoint);

}  // namespace engine
