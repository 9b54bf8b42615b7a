#pragma once

#include "engine/physics/Layers.h"
#include "engine/physics/Shapes.h"
#include "engine/physics/Tunnels.h"

namespace engine {

// An enabled collider as the physics world knows it. A solid one has fixtures, on its object's body or on
// a still one of its own. A trigger has shapes in world space that the world is searched with.
class ColliderProxy : public Owner {
 public:
  ColliderProxy(Collider& source, b2World& world, LayerTable& layers, uint64_t order);
  ColliderProxy(const ColliderProxy&) = delete;
  ~ColliderProxy() override { Detach(); }

  static ColliderProxy& Of(const b2Fixture& fixture);

  Collider& Source;
  const ColliderKind Kind;
  // Counts up as colliders are enabled.
  const uint64_t Order;
  // Of a trigger: the number of the one layer that it notices, if it notices only one.
  const std::optional<int> Notices;
  std::vector<Ref<TriggerListener>> TriggerListeners;
  std::vector<Ref<CollisionListener>> CollisionListeners;
  // Of a trigger: what it overlapped in the last step, by `Order`.
  std::vector<Ref<ColliderProxy>> Inside;
  // Last, with what `Sync` reads of its own every step, so that all of that shares as few cache lines as can
  // be.
  std::string Layer;
  // The layer's number in the world's table, which the contact filter reads.
  int LayerNumber = 0;

  // Catches up with whatever the game has changed.
  void Sync();
  // Starts reading what `Sync` reads, as `SceneObject::Prefetch` does.
  void Prefetch() const;
  // Leaves the world until the next `Sync`.
  void Detach();
  // Of a trigger: replaces the contents of `found`, whose room is kept from one step to the next.
  void Overlapping(std::vector<Ref<ColliderProxy>>& found) const;
  // The same, of a trigger that notices one layer, from `among`: every solid collider on that layer, synced.
  void Overlapping(const std::vector<ColliderProxy*>& among, std::vector<Ref<ColliderProxy>>& found) const;
  // Of a solid collider on a layer that meets something: adds its fixtures as they stand.
  void Watch(TunnelWatch& watch) const;

 private:
  struct Fixture {
    Collider::Part Part;
    b2Fixture* Made = nullptr;
  };

  void Attach();
  bool Stretched(const Affine& toWorld) const;
  void BuildTrigger();
  void BuildFixtures();
  void WakeNeighbours(const b2Fixture& fixture) const;
  void Consider(const b2Shape& shape, const b2AABB& box, b2Fixture& near,
                std::vector<Ref<ColliderProxy>>& found) const;
  static void SortByOrder(std::vector<Ref<ColliderProxy>>& found);

  // The collider's own, which it never changes.
  const SceneObject& _object;
  uint32_t _placeVersion = 0;
  uint32_t _shapeVersion = 0;
  std::optional<uint32_t> _layerVersion;
  bool _attached = false;
  bool _ownsBody = false;
  // Of the world place that the fixtures were built for: the squared length of its first axis, and its area.
  float _builtSquare = 1;
  float _builtArea = 1;
  b2Body* _body = nullptr;
  b2World& _world;
  LayerTable& _layers;
  std::vector<Fixture> _fixtures;
  Extent _extent;
  // Of a trigger: its shapes in world space, each with its box, which the world is searched with.
  struct TriggerShape {
    std::unique_ptr<b2Shape> Shape;
    b2AABB Box;
  };
  std::vector<TriggerShape> _triggerShapes;
};

}  // namespace engine
