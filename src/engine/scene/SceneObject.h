#pragma once

#include <array>
#include <bit>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Cast.h"
#include "engine/base/Ref.h"
#include "engine/math/Geometry.h"
#include "engine/scene/Marks.h"

namespace engine {

class Component;

enum class Include { ActiveOnly, Inactive };
// What stays as it was when an object changes parent.
enum class Keep { WorldPlace, LocalPlace };

// A node of the scene: a name, a place, a rectangle, components and children.
//
// The rectangle is `Size` plus the stretch between its anchors in the parent's rectangle, and `Position`
// leads from the anchors to the pivot. With no sizes anywhere, as in the world, that is a plain transform.
class SceneObject final : public Owner {
 public:
  // An empty, active object. Without a parent it is a root of the scene.
  static Ref<SceneObject> Create(std::string name, Ref<SceneObject> parent = {});
  SceneObject(const SceneObject&) = delete;
  ~SceneObject() override;

  std::string Name;
  std::string Tag;
  // For the physics matrix and for picking.
  const std::string& Layer() const { return _layer; }
  void SetLayer(std::string layer);
  // Changes whenever the layer does, so that physics need not compare names every step.
  uint32_t LayerVersion() const { return _layerVersion; }

  // The names from the root down to this one, joined by slashes.
  std::string Path() const;

  bool ActiveSelf() const { return _activeSelf; }
  bool ActiveInHierarchy() const { return _active; }
  void SetActive(bool active);

  Ref<SceneObject> Parent() const;
  Ref<SceneObject> Root();
  void SetParent(Ref<SceneObject> parent, Keep keep = Keep::WorldPlace);
  // True for itself too.
  bool IsWithin(const SceneObject& ancestor) const;
  // A snapshot, so a loop over it may change the hierarchy.
  std::vector<Ref<SceneObject>> Children() const;
  int ChildCount() const { return static_cast<int>(_children.size()); }
  SceneObject& Child(int index) const { return *_children.at(index); }
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(INT32_MAX); }
  // Follows a path of child names, inactive ones included.
  Ref<SceneObject> Find(std::string_view path) const;
  // The nearest descendant of that name.
  Ref<SceneObject> FindBelow(std::string_view name) const;

  // Local place.
  Vec3 Position() const { return _position; }
  void SetPosition(Vec3 position);
  // Degrees, counter-clockwise.
  float Rotation() const { return _rotation; }
  void SetRotation(float degrees);
  Vec3 Scale() const { return _scale; }
  void SetScale(Vec3 scale);
  // The pivot as seen from the parent's pivot, whatever the anchors are.
  Vec3 LocalPosition() const;
  void SetLocalPosition(Vec3 position);

  // Rectangle.
  Vec2 Size() const { return _size; }
  void SetSize(Vec2 size);
  Rect Anchors() const { return _anchors; }
  void SetAnchors(Rect anchors);
  Vec2 Pivot() const { return _pivot; }
  void SetPivot(Vec2 pivot);
  // The rectangle as it comes out, around the pivot.
  const Rect& LocalRect() const { return Placed().Area; }
  // Chooses `Size` so that the rectangle comes out at this size under the present anchors.
  void SetRectSize(Vec2 size);

  // Place in the world; under a screen canvas that is pixels.
  const Affine& ToWorld() const { return Placed().ToWorld; }
  Vec3 WorldPosition() const { return {ToWorld().Origin, Placed().Depth}; }
  void SetWorldPosition(Vec3 position);
  float WorldRotation() const { return Placed().Degrees; }
  void SetWorldRotation(float degrees);
  // Both, keeping the depth, in one pass: what a body does to its object after each step. Without
  // `degrees` the rotation stays as it is.
  void SetWorldPlace(Vec2 position, std::optional<float> degrees);
  Vec2 WorldScale() const;
  Rect WorldRect() const { return ToWorld().Bounds(LocalRect()); }
  // Changes whenever the world place or the rectangle may have.
  uint32_t PlaceVersion() const { return Placed().Version; }
  // Starts reading what placing the object reads, for a loop over many objects to call on the next one
  // while it works on this one: a loop over the pieces otherwise waits on memory for each of them.
  void Prefetch() const {
    __builtin_prefetch(&_parent);
    __builtin_prefetch(&_rotation);
    __builtin_prefetch(&_placement.Version);
  }

  // Components. `T` may be any base or interface of one.
  template <class T>
  Ref<T> Add() {
    auto component = std::make_unique<T>();
    const Ref<T> added = component.get();
    Add(std::move(component));
    return added;
  }
  // Runs the component's created and enabled hooks if this object is active.
  void Add(std::unique_ptr<Component> component);
  int ComponentCount() const { return static_cast<int>(_components.size()); }
  Component& ComponentAt(int index) const { return *_components.at(index); }
  // The marks of its components together (`engine/scene/Marks.h`).
  uint32_t Marks() const { return _marks; }
  // Whether it or any descendant, active or not, has a component with one of the counted marks.
  bool HoldsBelow(uint32_t countedMark) const { return _below[std::countr_zero(countedMark)] > 0; }

  template <class T>
  Ref<T> Get() const {
    for (int index = 0; index < ComponentCount(); ++index) {
      if (const Ref<T> found = At<T>(index)) return found;
    }
    return {};
  }
  template <class T>
  std::vector<Ref<T>> GetAll() const {
    std::vector<Ref<T>> found;
    Collect(found);
    return found;
  }
  // These three begin with this object itself, active or not.
  template <class T>
  Ref<T> GetInParents() const {
    const Ref<T> found = Get<T>();
    return found || !_parent ? found : _parent->GetInParents<T>();
  }
  template <class T>
  Ref<T> GetInChildren(Include include = Include::ActiveOnly) const {
    if (const Ref<T> found = Get<T>()) return found;
    for (const auto& child : _children) {
      if (!child->_activeSelf && include == Include::ActiveOnly) continue;
      if (const Ref<T> found = child->GetInChildren<T>(include)) return found;
    }
    return {};
  }
  template <class T>
  std::vector<Ref<T>> GetAllInChildren(Include include = Include::ActiveOnly) const {
    std::vector<Ref<T>> found;
    CollectBelow(found, include);
    return found;
  }

 private:
  friend class Lifecycle;
  friend class TreeBuilder;
  struct Placement {
    Affine ToWorld;
    Rect Area;
    float Depth = 0;
    // The world rotation, the sum of the rotations from here up.
    float Degrees = 0;
    uint32_t Version = 0;
  };

  explicit SceneObject(std::string name);
  const Placement& Placed() const {
    if (_moved) Place();
    return _placement;
  }
  void Place() const;
  void MarkMoved();
  Vec2 AnchorPoint() const;
  Vec2 Stretch() const;
  SceneObject& Adopt(std::unique_ptr<SceneObject> child);
  std::unique_ptr<SceneObject> Detach();
  // Takes the component's marks out of the counts, ahead of its removal.
  void Unmark(const Component& leaving);
  // Adds the counts of a subtree, or takes them away, from here up.
  void CountBelow(const std::array<uint32_t, mark::Counted>& counts, bool add);
  Life LifeOf(int componentIndex) const;

  template <class T>
  Ref<T> At(int index) const {
    T* found = Cast<T>(*_components[index]);
    return found ? Ref<T>(found, LifeOf(index)) : Ref<T>();
  }
  template <class T>
  void Collect(std::vector<Ref<T>>& found) const {
    for (int index = 0; index < ComponentCount(); ++index) {
      if (const Ref<T> component = At<T>(index)) found.push_back(component);
    }
  }
  template <class T>
  void CollectBelow(std::vector<Ref<T>>& found, Include include) const {
    Collect(found);
    for (const auto& child : _children) {
      if (child->_activeSelf || include == Include::Inactive) child->CollectBelow(found, include);
    }
  }

  SceneObject* _parent = nullptr;
  std::vector<std::unique_ptr<SceneObject>> _children;
  std::vector<std::unique_ptr<Component>> _components;
  // Next to the lists, for the walks of the drawing.
  uint32_t _marks = 0;
  // For each counted mark, the components that have it here and below.
  std::array<uint32_t, mark::Counted> _below{};
  bool _activeSelf = true;
  bool _active = false;
  Vec3 _position;
  Vec3 _scale = Vec3::All(1);
  float _rotation = 0;
  Vec2 _size;
  Vec2 _pivot{0.5f, 0.5f};
  Rect _anchors{{0.5f, 0.5f}, {0.5f, 0.5f}};
  mutable Placement _placement;
  mutable bool _moved = true;
  bool _survives = false;
  uint32_t _layerVersion = 0;
  std::string _layer = "Default";
};

// Destruction waits for the end of the frame; until then the target works as before.
void Destroy(Ref<SceneObject> object, double afterSeconds = 0);
void DestroyComponent(Ref<Component> component);

}  // namespace engine

#include "engine/scene/Component.h"
