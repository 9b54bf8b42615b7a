/*
 * Keeps the tree of scene objects: ownership, sibling order, search, activity and marks. Each
 * object owns its children and components and points back to its parent, and roots hang below
 * Lifecycle's top object. A change of parent goes through Detach and Adopt, which correct the mark
 * counts on the old and the new chain of ancestors. Changes of activity or parent are then passed
 * to Lifecycle's Refresh.
 */
#include "engine/scene/SceneObject.h"

#include <stdexcept>

#include "engine/scene/Lifecycle.h"
#include "engine/scene/System.h"

namespace engine {
namespace {

int liveObjects = 0;

// A component's counted marks as counts, each 0 or 1.
std::array<uint32_t, mark::Counted> CountsOf(uint32_t marks) {
  std::array<uint32_t, mark::Counted> counts{};
  for (size_t bit = 0; bit < counts.size(); ++bit) counts[bit] = (marks >> bit) & 1;
  return counts;
}

}  // namespace

// Leaves out the top object. Objects in detached trees count too, since the constructor does the
// counting.
int Lifecycle::ObjectCount() { return liveObjects - 1; }

SceneObject::SceneObject(std::string name) : Name(std::move(name)) { ++liveObjects; }

SceneObject::~SceneObject() {
  // Runs while the components and children still exist; as members they are destroyed only after
  // this body.
  Expire();
  --liveObjects;
}

Ref<SceneObject> SceneObject::Create(std::string name, Ref<SceneObject> parent) {
  return Use<Lifecycle>().Insert(std::unique_ptr<SceneObject>(new SceneObject(std::move(name))), parent);
}

std::string SceneObject::Path() const { return Parent() ? _parent->Path() + "/" + Name : Name; }

void SceneObject::SetLayer(std::string layer) {
  if (_layer == layer) return;
  _layer = std::move(layer);
  ++_layerVersion;
}

void SceneObject::SetActive(bool active) {
  if (std::exchange(_activeSelf, active) != active) Use<Lifecycle>().Refresh(*this);
}

Ref<SceneObject> SceneObject::Parent() const {
  // Hides the top from callers. Code that reads _parent directly does reach it.
  return _parent == &Use<Lifecycle>().Top() ? nullptr : _parent;
}

Ref<SceneObject> SceneObject::Root() { return Parent() ? _parent->Root() : Ref(this); }

void SceneObject::SetParent(Ref<SceneObject> parent, Keep keep) {
  SceneObject& next = parent ? *parent : Use<Lifecycle>().Top();
  if (&next == _parent) return;
  // Moving below itself would close the ownership into a cycle. IsWithin also catches the object
  // being given as its own parent.
  if (next.IsWithin(*this)) throw std::logic_error("'" + Path() + "' cannot become its own descendant");

  // Read before Detach, because all of these depend on the present parent.
  const Vec3 position = WorldPosition();
  const float rotation = WorldRotation();
  const Vec2 scale = WorldScale(), size = LocalRect().Size();
  next.Adopt(Detach());
  _survives = false;
  if (keep == Keep::WorldPlace) {
    const Vec2 outer = next.WorldScale();
    // A zero outer scale cannot be divided out, so the local scale then stays as it is. Otherwise
    // a world scale of 6 under a parent scaled by 2 becomes 3.
    if (outer.X != 0 && outer.Y != 0) SetScale({scale.X / outer.X, scale.Y / outer.Y, _scale.Z});
    SetRectSize(size);
    SetWorldRotation(rotation);
    SetWorldPosition(position);
  }
  Use<Lifecycle>().Refresh(*this);
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
  return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

SceneObject& SceneObject::Adopt(std::unique_ptr<SceneObject> child) {
  child->_parent = this;
  child->MarkMoved();
  // The child's counts include its own components, so this one call covers the whole subtree.
  CountBelow(child->_below, true);
  return *_children.emplace_back(std::move(child));
}

std::unique_ptr<SceneObject> SceneObject::Detach() {
  const auto place = _parent->_children.begin() + SiblingIndex();
  // Holding the pointer here keeps the object alive when its emptied slot is erased.
  std::unique_ptr<SceneObject> self = std::move(*place);
  _parent->CountBelow(_below, false);
  std::exchange(_parent, nullptr)->_children.erase(place);
  return self;
}

void SceneObject::CountBelow(const std::array<uint32_t, mark::Counted>& counts, bool add) {
  if (counts == decltype(_below){}) return;
  for (SceneObject* at = this; at; at = at->_parent) {
    // The negated count is unsigned and wraps, so adding it subtracts: 5 plus the negated 2 gives
    // 3.
    for (size_t bit = 0; bit < counts.size(); ++bit) at->_below[bit] += add ? counts[bit] : -counts[bit];
  }
}

std::vector<Ref<SceneObject>> SceneObject::Children() const {
  std::vector<Ref<SceneObject>> children;
  children.reserve(_children.size());
  for (const auto& child : _children) children.emplace_back(*child);
  return children;
}

// Needs a parent, which for a root is the top.
int SceneObject::SiblingIndex() const {
  int index = 0;
  while (_parent->_children[index].get() != this) ++index;
  return index;
}

void SceneObject::SetSiblingIndex(int index) {
  const auto from = _parent->_children.begin() + SiblingIndex();
  const auto to = _parent->_children.begin() + Clamp(index, 0, _parent->ChildCount() - 1);
  // Rotating shifts only the siblings between the two places and keeps their order. In A B C D,
  // moving B to 2 gives A C B D, and moving D to 1 gives A D B C.
  if (from < to) {
    std::rotate(from, from + 1, to + 1);
  } else {
    std::rotate(to, from, from + 1);
  }
}

Ref<SceneObject> SceneObject::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  for (const auto& child : _children) {
    if (child->Name != path.substr(0, slash)) continue;
    // The first child with the name decides; later siblings of the same name are not tried.
    return slash == std::string_view::npos ? Ref(*child) : child->Find(path.substr(slash + 1));
  }
  return {};
}

Ref<SceneObject> SceneObject::FindBelow(std::string_view name) const {
  std::vector<const SceneObject*> queue{this};
  // The queue grows while it is walked, level by level, so the nearest match comes first. An index
  // is used because push_back may move the elements.
  for (size_t index = 0; index < queue.size(); ++index) {
    for (const auto& child : queue[index]->_children) {
      if (child->Name == name) return *child;
      queue.push_back(child.get());
    }
  }
  return {};
}

void SceneObject::Add(std::unique_ptr<Component> component) {
  component->_object = this;
  Component& added = *_components.emplace_back(std::move(component));
  _marks |= added.Marks();
  CountBelow(CountsOf(added.Marks()), true);
  // Comes last, so that the component is already listed, linked and counted when its hooks run.
  if (_active) Use<Lifecycle>().Refresh(added);
}

void SceneObject::Unmark(const Component& leaving) {
  CountBelow(CountsOf(leaving.Marks()), false);
  // Another component may share a bit, so the marks are gathered anew. The leaving component is
  // still in the list and has to be skipped.
  _marks = 0;
  for (const auto& component : _components) {
    if (component.get() != &leaving) _marks |= component->Marks();
  }
}

Life SceneObject::LifeOf(int componentIndex) const { return _components[componentIndex]->Lifetime(); }

void Destroy(Ref<SceneObject> object, double afterSeconds) { Use<Lifecycle>().Doom(object, afterSeconds); }

void DestroyComponent(Ref<Component> component) { Use<Lifecycle>().Doom(component); }

}  // namespace engine
