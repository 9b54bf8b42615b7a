#pragma once

#include "engine/physics/ColliderProxy.h"
#include "engine/scene/System.h"

namespace engine {

// Steps Box2D and tells the listeners what happened. No game code runs while Box2D does.
class PhysicsWorld : public System, private b2ContactListener, private b2ContactFilter {
 public:
  static constexpr int VelocityIterations = 8;
  static constexpr int PositionIterations = 3;

  PhysicsWorld();

  b2Body* Add(Body& body, const b2BodyDef& definition);
  void Remove(Body& body);
  void Add(Collider& collider);
  void Remove(Collider& collider);
  std::vector<Ref<Collider>> Colliders() const;
  const b2World& World() const { return _world; }

  void Run(Phase phase) override;

 private:
  // Between two colliders; dropped when either is disabled before it is told.
  struct News {
    enum class Kind { Collision, Enter, Exit };

    Kind What;
    Ref<ColliderProxy> First, Second;
    Vec2 Point = {};
    // From the first to the second.
    Vec2 Normal = {};
  };

  bool ShouldCollide(b2Fixture* first, b2Fixture* second) override;
  void BeginContact(b2Contact* contact) override;

  void DetachColliders(const SceneObject& object);
  void ListTriggers();
  void WatchTrigger(ColliderProxy& trigger);
  static void Tell(const News& news, const Ref<ColliderProxy>& hearer, const Ref<ColliderProxy>& other);

  PhysicsSettings _settings;
  LayerTable _layers{_settings};
  b2World _world{b2Vec2_zero};
  std::vector<Body*> _bodies;
  std::vector<std::unique_ptr<ColliderProxy>> _proxies;
  // The triggers among them, in the same order, and the layers that some of them notice alone.
  std::vector<ColliderProxy*> _triggers;
  std::vector<int> _noticed;
  // In a step, the solid colliders on those layers; the triggers that notice one look only at these.
  std::vector<ColliderProxy*> _onNoticed;
  // Both keep their room from one step to the next.
  std::vector<News> _news, _telling;
  // What a trigger overlaps now, before it becomes its `Inside`; kept for its room.
  std::vector<Ref<ColliderProxy>> _overlapping;
  uint64_t _enabledSoFar = 0;
};

}  // namespace engine
