/*
 * Runs the physics phase and passes its events to game code. Bodies and proxies first take over
 * what the game has changed, then triggers are compared with what they held in the previous step,
 * and then Box2D steps. Contacts and trigger changes are only noted as news along the way; the
 * listeners hear them at the end, when Box2D is no longer locked and they may change the world.
 * Colliders that are added get their proxy at once but enter Box2D only at their first sync.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/assets/Assets.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

// A collider of several parts may touch another in more than one contact.
bool TouchAlready(b2Contact& contact, const ColliderProxy& first, const ColliderProxy& second) {
  for (b2ContactEdge* edge = contact.GetFixtureA()->GetBody()->GetContactList(); edge; edge = edge->next) {
    // The contact being reported is in this list too and must not count as an earlier one.
    if (edge->contact == &contact || !edge->contact->IsTouching()) continue;
    const ColliderProxy* a = &ColliderProxy::Of(*edge->contact->GetFixtureA());
    const ColliderProxy* b = &ColliderProxy::Of(*edge->contact->GetFixtureB());
    if ((a == &first && b == &second) || (a == &second && b == &first)) return true;
  }
  return false;
}

// Calls `work` on each in turn, having the next one's memory read meanwhile: a piece's body, collider and
// object lie apart, and reading them one after another is most of what these loops cost.
template <class List, class Work>
void EachAhead(const List& list, Work work) {
  for (size_t index = 0; index < list.size(); ++index) {
    // Two steps, because `Prefetch` reads the item's own fields: the item is fetched two ahead, so
    // that it has likely arrived when `Prefetch` follows its pointers one ahead.
    if (index + 2 < list.size()) __builtin_prefetch(&*list[index + 2]);
    if (index + 1 < list.size()) list[index + 1]->Prefetch();
    work(list[index]);
  }
}

}  // namespace

PhysicsWorld::PhysicsWorld() {
  // `_layers` refers to `_settings` and works out its answers as layers are numbered, so the
  // settings must be in place before the first collider is added.
  if (const auto settings = LoadSettings<PhysicsSettings>("Physics")) _settings = *settings;
  _world.SetGravity(ToBox(_settings.Gravity));
  _world.SetContactListener(this);
  _world.SetContactFilter(this);
}

b2Body* PhysicsWorld::Add(Body& body, const b2BodyDef& definition) {
  // The object's colliders may be sitting on still bodies of their own. Once detached, they look
  // for a body again at their next sync.
  DetachColliders(body.Object());
  _bodies.push_back(&body);
  return _world.CreateBody(&definition);
}

void PhysicsWorld::Remove(Body& body) {
  // Must come before `DestroyBody`, which frees the body's fixtures too and would leave the
  // proxies with dangling pointers.
  DetachColliders(body.Object());
  if (std::erase(_bodies, &body) > 0) _world.DestroyBody(body._body);
}

void PhysicsWorld::Add(Collider& collider) {
  _proxies.push_back(std::make_unique<ColliderProxy>(collider, _world, _layers, _enabledSoFar++));
  if (_proxies.back()->Kind == ColliderKind::Trigger) ListTriggers();
}

void PhysicsWorld::Remove(Collider& collider) {
  bool trigger = false;
  std::erase_if(_proxies, [&](const auto& proxy) {
    if (&proxy->Source != &collider) return false;
    trigger = proxy->Kind == ColliderKind::Trigger;
    return true;
  });
  // `_triggers` holds plain pointers, one of which now points to a destroyed proxy, so it is
  // rebuilt before anything can read it.
  if (trigger) ListTriggers();
}

void PhysicsWorld::ListTriggers() {
  _triggers.clear();
  _noticed.clear();
  for (const auto& proxy : _proxies) {
    if (proxy->Kind != ColliderKind::Trigger) continue;
    _triggers.push_back(proxy.get());
    if (proxy->Notices && std::ranges::count(_noticed, *proxy->Notices) == 0)
      _noticed.push_back(*proxy->Notices);
  }
}

std::vector<Ref<Collider>> PhysicsWorld::Colliders() const {
  std::vector<Ref<Collider>> colliders;
  colliders.reserve(_proxies.size());
  for (const auto& proxy : _proxies) colliders.emplace_back(proxy->Source);
  return colliders;
}

void PhysicsWorld::DetachColliders(const SceneObject& object) {
  for (const auto& proxy : _proxies) {
    if (&proxy->Source.Object() == &object) proxy->Detach();
  }
}

// The order matters: bodies go before proxies, and all proxies are synced before any trigger is
// watched, so that a trigger sees every collider where it is now, whichever was enabled first.
void PhysicsWorld::Run(Phase phase) {
  if (phase != Phase::Physics) return;
  EachAhead(_bodies, [](Body* body) { body->BeforeStep(); });
  TunnelWatch tunnels(Time::FixedDelta, _settings.Gravity.Length());
  EachAhead(_proxies, [&](const auto& proxy) {
    if (proxy->Kind == ColliderKind::Pointer) return;
    proxy->Sync();
    if (proxy->Kind != ColliderKind::Solid) return;
    proxy->Watch(tunnels);
    if (std::ranges::count(_noticed, proxy->LayerNumber) > 0) _onNoticed.push_back(proxy.get());
  });
  // Box2D's continuous collision is switched on only for steps in which the watch reports that
  // something could tunnel.
  _world.SetContinuousPhysics(tunnels.CouldTunnel());
  // Before the step, so that a body thrown out of a trigger at once has still been in it. No game code runs
  // until the step is over, so the list of what is on the noticed layers holds until then.
  for (ColliderProxy* trigger : _triggers) WatchTrigger(*trigger);
  _onNoticed.clear();
  _world.Step(Time::FixedDelta, VelocityIterations, PositionIterations);
  EachAhead(_bodies, [](Body* body) { body->AfterStep(); });

  // News is only ever added to `_news`, so the list being walked cannot grow or move under the
  // loop.
  std::swap(_telling, _news);
  for (const News& news : _telling) {
    Tell(news, news.First, news.Second);
    // The second side hears the same news mirrored. If a floor is first and a ball second, the
    // normal is (0, 1); `Tell` negates it, so the floor hears (0, -1), while the ball's copy is
    // negated twice and it hears (0, 1), pointing from the floor into the ball.
    Tell({news.What, {}, {}, news.Point, -news.Normal}, news.Second, news.First);
  }
  _telling.clear();
}

void PhysicsWorld::WatchTrigger(ColliderProxy& trigger) {
  std::vector<Ref<ColliderProxy>>& inside = _overlapping;
  if (trigger.Notices) {
    trigger.Overlapping(_onNoticed, inside);
  } else {
    trigger.Overlapping(inside);
  }
  const auto lacks = [](const auto& list, const Ref<ColliderProxy>& proxy) {
    return std::find(list.begin(), list.end(), proxy) == list.end();
  };
  for (const auto& other : trigger.Inside) {
    // A reference is empty once its collider has been disabled, and then no exit is sent.
    if (other && lacks(inside, other)) _news.push_back({News::Kind::Exit, trigger, other});
  }
  for (const auto& other : inside) {
    if (lacks(trigger.Inside, other)) _news.push_back({News::Kind::Enter, trigger, other});
  }
  // Hands the new list over and takes the old one for its room; `Overlapping` clears it before the
  // next use.
  std::swap(trigger.Inside, inside);
}

bool PhysicsWorld::ShouldCollide(b2Fixture* first, b2Fixture* second) {
  return _layers.Meet(ColliderProxy::Of(*first).LayerNumber, ColliderProxy::Of(*second).LayerNumber);
}

void PhysicsWorld::BeginContact(b2Contact* contact) {
  ColliderProxy& first = ColliderProxy::Of(*contact->GetFixtureA());
  ColliderProxy& second = ColliderProxy::Of(*contact->GetFixtureB());
  // The cheap test comes first, as it spares walking the body's contacts when nobody listens.
  if (first.CollisionListeners.empty() && second.CollisionListeners.empty()) return;
  if (TouchAlready(*contact, first, second)) return;
  b2WorldManifold touch;
  contact->GetWorldManifold(&touch);
  // Box2D's normal points from fixture A to fixture B, which matches first to second. Of up to two
  // contact points, only the first is passed on.
  _news.push_back({News::Kind::Collision, first, second, FromBox(touch.points[0]), FromBox(touch.normal)});
}

void PhysicsWorld::Tell(const News& news, const Ref<ColliderProxy>& hearer, const Ref<ColliderProxy>& other) {
  // Any listener may disable either collider, and its proxy with it.
  const auto each = [&](auto ColliderProxy::* listeners, auto call) {
    // Both references and the size are checked again before each call, so the loop stops as soon
    // as a listener has disabled either side.
    for (size_t index = 0; hearer && other && index < (*hearer.*listeners).size(); ++index) {
      if (auto* listener = (*hearer.*listeners)[index].Pointer())
        Guard([&] { call(*listener); }, &typeid(*listener));
    }
  };
  if (news.What == News::Kind::Collision) {
    each(&ColliderProxy::CollisionListeners, [&](CollisionListener& listener) {
      listener.OnCollisionEnter({other->Source, news.Point, -news.Normal});
    });
  } else if (news.What == News::Kind::Enter) {
    each(&ColliderProxy::TriggerListeners,
         [&](TriggerListener& listener) { listener.OnTriggerEnter(other->Source); });
  } else {
    each(&ColliderProxy::TriggerListeners,
         [&](TriggerListener& listener) { listener.OnTriggerExit(other->Source); });
  }
}

}  // namespace engine
