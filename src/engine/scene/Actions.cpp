/*
 * Binds the actions that scene data lists to their targets while the data is read, so that raising
 * the event has no names left to look up. `Read` gets a link and a name from each item, follows
 * the link to its target and binds the name there. `Write` gives each action as an object of
 * target, name and argument, a form that `Read` takes as well.
 */
#include "engine/scene/Actions.h"

#include "engine/scene/Component.h"

namespace engine {
namespace {

constexpr std::string_view SetActiveAction = "SetActive";

Callback<> BindAction(Owner& target, const std::string& name, const Value& argument) {
  if (auto* object = dynamic_cast<SceneObject*>(&target)) {
    return {object, [object, active = argument.AsBool()] { object->SetActive(active); }};
  }
  // The component's own `Fields` does the lookup: the archive carries the wanted name and argument
  // through it, and `TakeAction` then gives the match, if there was one.
  Archive archive(name, argument);
  dynamic_cast<Component&>(target).Fields(archive);
  auto action = archive.TakeAction();
  if (!action) throw ReadError(TypeName(typeid(target)) + " has no action '" + name + "'");
  return {&target, [&target, action = std::move(action)] { action(target); }};
}

// Turns "path:Type.Action" into the link "path:Type" and the name "Action".
std::pair<Value, std::string> SplitAction(const std::string& text) {
  const size_t colon = text.find(':');
  const std::string path = colon == std::string::npos ? "." : text.substr(0, colon);
  // Without a colon this is npos + 1, which wraps to 0, so the whole text is the call and the path
  // is ".".
  const std::string call = text.substr(colon + 1);
  if (call == SetActiveAction) return {path, call};
  // The last dot counts: "Door:Lock.Open" gives "Door:Lock" and "Open", and a type name may have
  // dots of its own.
  const size_t dot = call.rfind('.');
  if (dot == std::string::npos) throw ReadError("expected \"path:Type.Action\" but found '" + text + "'");
  return {path + ":" + call.substr(0, dot), call.substr(dot + 1)};
}

}  // namespace

void Actions::Raise() const {
  for (const Listed& listed : _listed) listed.Call();
  Event::Raise();
}

// Copying writes an action as an object, since its link is no path.
void Codec<Actions>::Read(Reader& reader, const Value& value, Actions& field) {
  field._listed.clear();
  for (const Value& item : value.Items()) {
    if (item.IsArray() && item.Items().size() != 2) throw ReadError("expected an action and its argument");
    const Value& argument = item.IsArray() ? item.Items()[1] : item.Get("Argument");
    const auto [link, name] = item.IsObject()
                                  ? std::pair(item.Get("Target"), item.Get("Action").AsText())
                                  : SplitAction((item.IsArray() ? item.Items()[0] : item).AsText());
    Owner* target = reader.Follow(link, [](Owner&) { return true; });
    field._listed.push_back({target, name, argument, BindAction(*target, name, argument)});
  }
}

Value Codec<Actions>::Write(const WriteOptions& options, const Actions& field) {
  Value::Array items;
  for (const auto& listed : field._listed) {
    // An action whose target is gone is left out, and without a scene there is nothing to describe
    // a target by, so the list may come out shorter.
    if (!listed.Target || !options.Scene) continue;
    items.emplace_back(Value::Object{{"Target", options.Scene->Describe(*listed.Target)},
                                     {"Action", listed.Name},
                                     {"Argument", listed.Argument}});
  }
  return items;
}

}  // namespace engine
