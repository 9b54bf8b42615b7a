/*
 * Turns a link of the form "path" or "path:Type" into the object or component it names, as seen
 * from the holder. Follow splits the text at the first colon, finds the object through Walk or,
 * for "^", climbs the ancestors, and then takes the first owner there that the filter accepts. A
 * link that leads nowhere throws a ReadError, so callers never get null.
 */
#include "engine/scene/PathLinks.h"

#include "engine/text/Strings.h"

namespace engine {
namespace {

// Without a type the object itself is tried before its components; with one, only components can
// match.
Owner* FirstFitting(SceneObject& object, std::string_view type, Links::Filter wanted) {
  if (type.empty() && wanted(object)) return &object;
  for (int index = 0; index < object.ComponentCount(); ++index) {
    Component& component = object.ComponentAt(index);
    if ((type.empty() || Types::Names(type, typeid(component))) && wanted(component)) return &component;
  }
  return nullptr;
}

}  // namespace

Owner* PathLinks::Follow(const Value& link, Filter wanted) {
  const std::string& text = link.AsText();
  const size_t colon = text.find(':');
  const std::string path = text.substr(0, colon);
  const std::string type = colon == std::string::npos ? "" : text.substr(colon + 1);

  if (path == "^") {
    for (SceneObject* ancestor = _holder.Parent(); ancestor; ancestor = ancestor->Parent()) {
      if (Owner* found = FirstFitting(*ancestor, type, wanted)) return found;
    }
    throw ReadError("'" + text + "': no ancestor has the wanted component");
  }
  SceneObject* object = Walk(path);
  if (!object) throw ReadError("there is no object '" + path + "'");
  Owner* found = FirstFitting(*object, type, wanted);
  if (!found) throw ReadError("'" + text + "': " + object->Path() + " lacks the wanted component");
  return found;
}

SceneObject* PathLinks::Walk(const std::string& path) const {
  SceneObject* object = &_holder;
  bool first = true;
  for (const std::string& step : Split(path, '/')) {
    if (step == "..") {
      object = object->Parent();
    } else if (step != ".") {
      // Only a first step searches outward. After a leading "." or ".." the names are looked up
      // strictly below the object reached, so "./Icon" finds no Icon elsewhere.
      object = first ? Nearest(step) : object->FindBelow(step).Pointer();
    }
    if (!object) return nullptr;
    first = false;
  }
  return object;
}

SceneObject* PathLinks::Nearest(const std::string& name) const {
  for (SceneObject* scope = &_holder; scope; scope = scope->Parent()) {
    // Descendants win over the scope itself when both have the name.
    if (SceneObject* found = scope->FindBelow(name)) return found;
    if (scope->Name == name) return scope;
  }
  return nullptr;
}

}  // namespace engine
