/*
 * Builds trees of scene objects from expanded template data, and copies trees that already exist.
 * Both jobs take two passes: the first makes all the objects and components, the second reads the
 * component fields, so that a reference can lead to an object that comes later in the tree.
 * Between the passes a build keeps its pending components in `_unread`, while a copy keeps them in
 * `CopyLinks`. Each step that may fail on bad data runs inside `Attempt`, which turns an exception
 * into a line in `Problems` and lets the work go on.
 */
#include "engine/scene/TreeBuilder.h"

#include <unordered_map>

#include "engine/scene/PathLinks.h"

namespace engine {
namespace {

constexpr ReadOptions StrictReading{.Strict = true};

// Takes three forms: a name, a point, or a rectangle of four numbers. "top" puts the pivot and
// both anchor corners at (0.5, 1), while "fill" spans (0, 0) to (1, 1) and leaves the pivot alone.
void ReadAnchor(SceneObject& object, const Value& value) {
  static const OrderedMap<std::string_view, Vec2> points{
      {"top-left", {0, 1}},    {"top", {0.5f, 1}},       {"top-right", {1, 1}},
      {"left", {0, 0.5f}},     {"centre", {0.5f, 0.5f}}, {"right", {1, 0.5f}},
      {"bottom-left", {0, 0}}, {"bottom", {0.5f, 0}},    {"bottom-right", {1, 0}}};
  if (value == "fill") return object.SetAnchors({{0, 0}, {1, 1}});
  if (value.IsText()) {
    const Vec2* point = points.Find(value.AsText());
    if (!point) throw ReadError("'" + value.AsText() + "' is no anchor");
    object.SetPivot(*point);
    return object.SetAnchors({*point, *point});
  }
  // Two numbers are a point, and any other count is read as a rectangle, so a list of three fails
  // there with a message that asks for four.
  if (value.Items().size() != 2) return object.SetAnchors(FromValue<Rect>(value, StrictReading));
  const auto point = FromValue<Vec2>(value, StrictReading);
  object.SetAnchors({point, point});
}

}  // namespace

// Within the copied tree a reference leads to the copy; one that leaves the tree stays as it is.
class TreeBuilder::CopyLinks final : public Links {
 public:
  // Holds objects and components alike, from each original to its copy. It must be complete before
  // the first `Describe`, or a reference to something not yet copied would lead back to the
  // original.
  std::unordered_map<const Owner*, Owner*> Copies;
  std::vector<std::pair<const Component*, Component*>> Components;

  // The link is only an index into `_targets`: the first reference described gets 0, the next 1.
  // The list is never cleared during a copy, so `Follow` finds the right target for each index.
  Value Describe(Owner& target) override {
    const auto copy = Copies.find(&target);
    _targets.push_back(copy == Copies.end() ? &target : copy->second);
    return static_cast<int64_t>(_targets.size() - 1);
  }
  Owner* Follow(const Value& link, Filter) override { return _targets.at(link.AsInt64()); }

 private:
  std::vector<Owner*> _targets;
};

// All objects and components come first, so that a field can refer to any of them.
std::unique_ptr<SceneObject> TreeBuilder::Build(const Value& expandedTemplate) {
  std::unique_ptr<SceneObject> root(new SceneObject(""));
  Fill(*root, expandedTemplate, "");
  // Counted after `Fill`, so a bad property or an unknown component type does not stop the checks
  // below. A component that could not be read does stop them, for all components, as they may
  // refer to one another.
  const size_t earlierProblems = Problems.size();
  for (const Unread& unread : _unread) ReadComponent(unread);
  if (_thorough && Problems.size() == earlierProblems) {
    for (const Unread& unread : _unread) CheckComponent(unread);
  }
  // The entries point into the template and the new tree, neither of which has to outlive this
  // builder.
  _unread.clear();
  return root;
}

void TreeBuilder::Fill(SceneObject& object, const Value& node, std::string_view file) {
  // The innermost "$file" counts, for this object and everything below it until another object
  // names its own.
  if (const Value* ownFile = node.Find("$file")) file = ownFile->AsText();
  // The name is set before the attempts below, since a noted problem carries the path of the
  // object.
  object.Name = node.Get("Name").ToText();
  // A named anchor sets the pivot, which a given pivot then replaces.
  if (const Value* anchor = node.Find("Anchor"))
    Attempt(file, object, "Anchor", [&] { ReadAnchor(object, *anchor); });
  for (const auto& [key, value] : node.Members()) {
    if (key == "Components") {
      for (const Value& fields : value.Items()) AddComponent(object, fields, file);
    } else if (key != "Children") {
      Attempt(file, object, key, [&] { ReadProperty(object, key, value); });
    }
  }
  if (const Value* children = node.Find("Children")) {
    for (const Value& child : children->Items()) {
      // The child joins its parent before it is filled, so it already has its place in the tree
      // when a problem in it is noted.
      Fill(object.Adopt(std::unique_ptr<SceneObject>(new SceneObject(""))), child, file);
    }
  }
}

void TreeBuilder::ReadProperty(SceneObject& object, const std::string& key, const Value& value) {
  if (key == "Position") return FromValue(value, object._position, StrictReading);
  if (key == "Size") return FromValue(value, object._size, StrictReading);
  if (key == "Pivot") return FromValue(value, object._pivot, StrictReading);
  if (key == "Scale") return FromValue(value, object._scale, StrictReading);
  if (key == "Rotation") return FromValue(value, object._rotation, StrictReading);
  if (key == "Active") return FromValue(value, object._activeSelf, StrictReading);
  if (key == "Tag") return FromValue(value, object.Tag, StrictReading);
  if (key == "Layer") {
    ++object._layerVersion;
    return FromValue(value, object._layer, StrictReading);
  }
  // `Fill` deals with these three itself, so they pass here without effect. Any other key is an
  // error, which catches misspelt names.
  if (key != "Name" && key != "Anchor" && key != "$file") throw ReadError("objects have no such key");
}

void TreeBuilder::AddComponent(SceneObject& object, const Value& fields, std::string_view file) {
  const std::string type = fields.Get("$type").ToText();
  Attempt(file, object, type, [&] {
    std::unique_ptr<Component> component = Types::All().Make<Component>(type);
    if (!component) throw ReadError("no such component type is registered");
    // The entry must be made before the move, which leaves `component` empty. The object owns the
    // component; the entry merely points to it and into the template.
    _unread.push_back({component.get(), &fields, file});
    object.Add(std::move(component));
  });
}

// The first bad field ends the reading of this component. Fields read before it keep their new
// values, and the later ones keep those the component was made with.
void TreeBuilder::ReadComponent(const Unread& unread) {
  Component& component = *unread.Target;
  Attempt(unread.File, component.Object(), TypeName(typeid(component)), [&] {
    PathLinks links(component.Object());
    Reader reader({.Strict = true, .CheckAssets = _thorough, .Scene = &links});
    reader.Run([&] {
      Archive archive(reader, *unread.Fields);
      // Every component has this member, so it is read here and not in each `Fields`. It has to be
      // taken before the unknown members are rejected.
      archive("Enabled", component._enabled);
      component.Fields(archive);
      archive.RejectUnknownMembers();
    });
  });
}

void TreeBuilder::CheckComponent(const Unread& unread) {
  Component& component = *unread.Target;
  const std::string& type = TypeName(typeid(component));
  std::vector<std::string> found;
  Attempt(unread.File, component.Object(), type, [&] { component.Check(found); });
  for (const std::string& problem : found) {
    // Thrown only to be caught at once, so that these problems get the same form as all others.
    // Those found before `Check` itself throws are reported too.
    Attempt(unread.File, component.Object(), type, [&] { throw ReadError(problem); });
  }
}

// A note reads "file: object path: what: message". Whatever `work` changed before it threw stays
// changed.
void TreeBuilder::Attempt(std::string_view file, const SceneObject& object, std::string_view what,
                          const std::function<void()>& work) {
  try {
    work();
  } catch (const std::exception& error) {
    Problems.push_back(std::string(file) + ": " + object.Path() + ": " + std::string(what) + ": " +
                       error.what());
  }
}

std::unique_ptr<SceneObject> TreeBuilder::Copy(const SceneObject& original) {
  CopyLinks links;
  std::unique_ptr<SceneObject> root = CopyShell(original, links);
  for (const auto& [source, copy] : links.Components) {
    Attempt("copy", source->Object(), TypeName(typeid(*source)), [&] {
      // The fields go through a `Value` in memory. Writing calls `Describe` for each reference and
      // reading calls `Follow`, which swaps originals for copies on the way.
      FromValue(ToValue(*source, {.Scene = &links}), *copy, {.Strict = true, .Scene = &links});
    });
  }
  return root;
}

std::unique_ptr<SceneObject> TreeBuilder::CopyShell(const SceneObject& original, CopyLinks& links) {
  std::unique_ptr<SceneObject> copy(new SceneObject(original.Name));
  links.Copies[&original] = copy.get();
  copy->Tag = original.Tag;
  copy->_layer = original._layer;
  copy->_activeSelf = original._activeSelf;
  copy->_position = original._position;
  copy->_rotation = original._rotation;
  copy->_scale = original._scale;
  copy->_size = original._size;
  copy->_pivot = original._pivot;
  copy->_anchors = original._anchors;
  for (const auto& held : original._components) {
    const Component& source = *held;
    Attempt("copy", original, TypeName(typeid(source)), [&] {
      std::unique_ptr<Component> component = Types::All().Make<Component>(TypeName(typeid(source)));
      if (!component) throw ReadError("no such component type is registered");
      // Copied by hand because `Fields` does not cover it, just as `ReadComponent` reads it apart.
      component->_enabled = source._enabled;
      links.Copies[&source] = component.get();
      links.Components.emplace_back(&source, component.get());
      copy->Add(std::move(component));
    });
  }
  for (const auto& child : original._children) copy->Adopt(CopyShell(*child, links));
  return copy;
}

}  // namespace engine
