/*
 * Keeps one enabled collider's Box2D side in step with the game. `Sync` compares version numbers
 * with those it last saw and does only the work that a change calls for: attaching, refiltering,
 * moving or rebuilding. A solid collider ends up as fixtures on a body, while a trigger ends up as
 * loose world-space shapes that `Overlapping` tests against those fixtures. `Detach` undoes the
 * attachment, and the next `Sync` then builds everything anew. Fixtures point back to their proxy,
 * so it must stay at one address while it has them.
 */
#include "engine/physics/ColliderProxy.h"

#include <bit>

namespace engine {

// `Layer` is declared before `LayerNumber`, so it is already constructed, though still empty, when
// its number is taken. For a solid collider the first `Sync` replaces both if the object's layer
// differs.
ColliderProxy::ColliderProxy(Collider& source, b2World& world, LayerTable& layers, uint64_t order)
    : Source(source),
      Kind(source.Kind),
      Order(order),
      Notices(source.Kind == ColliderKind::Trigger && !source.Notices.empty()
                  ? std::optional(layers.Number(source.Notices))
                  : std::nullopt),
      LayerNumber(layers.Number(Layer)),
      _object(source.Object()),
      _world(world),
      _layers(layers) {}

ColliderProxy& ColliderProxy::Of(const b2Fixture& fixture) {
  // Relies on the pointer that `BuildFixtures` stores, so it holds only for fixtures made there.
  return *std::bit_cast<ColliderProxy*>(const_cast<b2Fixture&>(fixture).GetUserData().pointer);
}

void ColliderProxy::Sync() {
  const SceneObject& object = _object;
  const bool fresh = !_attached;
  if (fresh) Attach();
  // After a `Detach` the versions may still match, so `fresh` forces the move and the build. The
  // layer needs no such force: its version starts out empty, and `Layer` and `LayerNumber` outlive
  // a `Detach`.
  const bool moved = fresh || _placeVersion != object.PlaceVersion();
  const bool reshaped = fresh || _shapeVersion != Source._shapeVersion;
  const bool relayered = _layerVersion != object.LayerVersion();
  _placeVersion = object.PlaceVersion();
  _shapeVersion = Source._shapeVersion;
  _layerVersion = object.LayerVersion();

  if (Kind == ColliderKind::Trigger) {
    if (moved || reshaped) BuildTrigger();
    return;
  }
  if (relayered && Layer != object.Layer()) {
    Layer = object.Layer();
    LayerNumber = _layers.Number(Layer);
    // Makes Box2D ask the contact filter again, which reads `LayerNumber`, so that is set first.
    // The body is woken because Box2D does not update contacts while neither body is awake.
    for (const Fixture& fixture : _fixtures) fixture.Made->Refilter();
    _body->SetAwake(true);
  }
  // Only a body of the proxy's own is moved here. Its contact list dates from the last step and so
  // still names the neighbours at the old place; the second loop wakes those at the new one.
  if (moved && _ownsBody && MoveBodyTo(*_body, object)) {
    for (b2ContactEdge* edge = _body->GetContactList(); edge; edge = edge->next) edge->other->SetAwake(true);
    for (const Fixture& fixture : _fixtures) WakeNeighbours(*fixture.Made);
  }
  // Comes after the move because `WakeNeighbours` uses the body's transform. A plain move or turn
  // is carried by that transform and needs no new fixtures.
  if (reshaped || (moved && Stretched(object.ToWorld()))) BuildFixtures();
}

void ColliderProxy::Prefetch() const {
  _object.Prefetch();
  __builtin_prefetch(&Source._shapeVersion);
  __builtin_prefetch(_body);
}

void ColliderProxy::Attach() {
  _attached = true;
  TriggerListeners = Source.Object().GetAll<TriggerListener>();
  CollisionListeners = Source.Object().GetAll<CollisionListener>();
  if (Kind == ColliderKind::Trigger) return;
  const Ref<Body> body = Source.AttachedBody();
  // A `Body` component that has no Box2D body yet counts as none. The default definition is a
  // static body at the origin, which `Sync` then moves into place.
  _ownsBody = !body || !body->_body;
  const b2BodyDef still;
  _body = _ownsBody ? _world.CreateBody(&still) : body->_body;
}

void ColliderProxy::Detach() {
  // Fixtures go one by one because the body may belong to a `Body` and live on. For a trigger, or
  // when already detached, there are no fixtures and no owned body, so a repeated call does no
  // harm.
  for (const Fixture& fixture : _fixtures) _body->DestroyFixture(fixture.Made);
  if (_ownsBody) _world.DestroyBody(_body);
  _fixtures.clear();
  _extent = {};
  _body = nullptr;
  _attached = _ownsBody = false;
}

// Whether the shape differs from the one that was built by more than a move and a turn.
bool ColliderProxy::Stretched(const Affine& toWorld) const {
  // Both measures are unchanged by turning, and the tolerance is relative, so rounding causes no
  // rebuild. Built at scale 2, the square is 4: a value of 4.002 is within 0.004 and passes, while
  // 4.008 is rebuilt. Mirroring flips the sign of the area and so counts as a stretch.
  const auto differs = [](float a, float b) { return std::abs(a - b) > 1e-3f * std::abs(b); };
  return differs(Dot(toWorld.Right, toWorld.Right), _builtSquare) ||
         differs(Cross(toWorld.Right, toWorld.Up), _builtArea);
}

void ColliderProxy::BuildTrigger() {
  const Affine map = Source.Object().ToWorld() * Affine{.Origin = Source.Offset()};
  _triggerShapes.clear();
  for (const Collider::Part& part : Source.Parts()) {
    auto shape = MakeShape(Mapped(part, map));
    if (!shape) continue;
    b2AABB box;
    // The shape is already in world space, so its box is taken under the identity transform.
    shape->ComputeAABB(&box, b2Transform(b2Vec2_zero, b2Rot(0)), 0);
    _triggerShapes.push_back({std::move(shape), box});
  }
}

void ColliderProxy::BuildFixtures() {
  const SceneObject& object = Source.Object();
  const Affine built = object.ToWorld();
  _builtSquare = Dot(built.Right, built.Right);
  _builtArea = Cross(built.Right, built.Up);
  // Takes the rotation back out of the world axes, since the body supplies it along with the
  // position. Scaled by 2 and turned by 90 degrees, Right is (0, 2) in the world and (2, 0) here.
  const Affine stretch =
      Affine::From({}, -object.WorldRotation(), {1, 1}) * Affine{built.Right, built.Up, {}};
  std::vector<Collider::Part> parts = Source.Parts();
  for (Collider::Part& part : parts)
    part = Mapped(std::move(part), stretch * Affine{.Origin = Source.Offset()});

  // Parts that stay as they were keep their fixtures, and so what rests on them is not disturbed.
  std::erase_if(_fixtures, [&](const Fixture& fixture) {
    // A match removes the part from `parts`, so what remains afterwards is exactly what needs a
    // new fixture.
    if (std::erase(parts, fixture.Part) > 0) return false;
    _body->DestroyFixture(fixture.Made);
    return true;
  });
  for (Collider::Part& part : parts) {
    const std::unique_ptr<b2Shape> shape = MakeShape(part);
    if (!shape) continue;
    b2FixtureDef definition;
    // `CreateFixture` clones the shape, so the local one may be freed at the end of the loop body.
    definition.shape = shape.get();
    definition.friction = std::max(0.0f, Source.Friction);
    definition.restitution = std::max(0.0f, Source.Bounciness);
    definition.userData.pointer = std::bit_cast<uintptr_t>(this);
    _fixtures.push_back({std::move(part), _body->CreateFixture(&definition)});
    WakeNeighbours(*_fixtures.back().Made);
  }

  _extent = {};
  float area = 0;
  for (const Fixture& fixture : _fixtures) {
    _extent.Add(*fixture.Made->GetShape());
    area += AreaOf(*fixture.Made->GetShape());
  }
  // Spreads a mass of 1 over the collider whatever its size: parts of area 1 and 3 get density
  // 0.25 and weigh 0.25 and 0.75. Box2D does not recompute the body's mass on `SetDensity`, hence
  // the reset below. Without fixtures the loop does not run, so the zero area is not divided by.
  for (const Fixture& fixture : _fixtures) fixture.Made->SetDensity(1 / area);
  _body->ResetMassData();
}

void ColliderProxy::WakeNeighbours(const b2Fixture& fixture) const {
  ForFixturesNear(_world, *fixture.GetShape(), _body->GetTransform(),
                  [](b2Fixture& near) { near.GetBody()->SetAwake(true); });
}

void ColliderProxy::Watch(TunnelWatch& watch) const {
  if (!_fixtures.empty() && _layers.MeetsAny(LayerNumber)) watch.Add(*_body, _extent);
}

void ColliderProxy::Overlapping(std::vector<Ref<ColliderProxy>>& found) const {
  found.clear();
  for (const auto& [shape, box] : _triggerShapes)
    ForFixturesIn(_world, box, [&](b2Fixture& near) { Consider(*shape, box, near, found); });
  SortByOrder(found);
}

// Box2D's tree holds each fixture in a box around its own, so a fixture whose own box meets the shape's is
// one that the search above would find: both ways give the same answer.
void ColliderProxy::Overlapping(const std::vector<ColliderProxy*>& among,
                                std::vector<Ref<ColliderProxy>>& found) const {
  found.clear();
  for (const auto& [shape, box] : _triggerShapes) {
    for (const ColliderProxy* other : among) {
      // `among` mixes the layers that different triggers notice, so the others are passed over
      // here.
      if (other->LayerNumber != Notices) continue;
      for (const Fixture& fixture : other->_fixtures) Consider(*shape, box, *fixture.Made, found);
    }
  }
  SortByOrder(found);
}

void ColliderProxy::Consider(const b2Shape& shape, const b2AABB& box, b2Fixture& near,
                             std::vector<Ref<ColliderProxy>>& found) const {
  // The tree's boxes are grown for what moves; the fixture's own box, when it misses, spares the test.
  // Only a collider's own still body is static, and a trigger notices bodies only.
  if (Apart(box, near.GetAABB(0)) || near.GetBody()->GetType() == b2_staticBody) return;
  ColliderProxy& other = Of(near);
  if (&other._object == &_object) return;
  if (Overlap(shape, *near.GetShape(), near.GetBody()->GetTransform())) found.emplace_back(other);
}

void ColliderProxy::SortByOrder(std::vector<Ref<ColliderProxy>>& found) {
  // A collider is found once for each pair of shapes that overlap. Sorting by the unique `Order`
  // puts those repeats side by side, which `unique` needs.
  std::ranges::sort(found, {}, [](const Ref<ColliderProxy>& proxy) { return proxy->Order; });
  found.erase(std::unique(found.begin(), found.end()), found.end());
}

}  // namespace engine
