/*
 * Reads prefab and scene files into JSON values with nested prefabs merged in, and caches them by
 * path. OfFile and Expand recurse into each other: a node that names a prefab starts from that
 * prefab's expanded file, applies its Set entries and then its own members. A ReadError gains the
 * path of each file it passes through.
 */
#include "engine/scene/Templates.h"

#include "engine/assets/Assets.h"
#include "engine/scene/Prefab.h"
#include "engine/text/Strings.h"

namespace engine {
namespace {

// Searches level by level below the root, whose own name is not compared.
Value* NearestNode(Value& root, std::string_view name) {
  std::vector<Value*> queue{&root};
  for (size_t index = 0; index < queue.size(); ++index) {
    Value* children = queue[index]->Find("Children");
    if (!children) continue;
    for (Value& child : children->Items()) {
      if (child.Get("Name") == name) return &child;
      queue.push_back(&child);
    }
  }
  return nullptr;
}

// `field` is "Type.Field", or "Type.Field.Inner" for a field of a field.
bool SetField(Value& node, const std::string& field, const Value& value) {
  for (Value& component : node["Components"].Items()) {
    // The dot is part of the prefix, so a component "Door" does not take "DoorFrame.Width".
    const std::string prefix = component.Get("$type").AsText() + ".";
    if (!field.starts_with(prefix)) continue;
    Value* member = &component;
    for (const std::string& name : Split(field.substr(prefix.size()), '.')) member = &(*member)[name];
    *member = value;
    return true;
  }
  return false;
}

}  // namespace

std::string Templates::Resolve(const std::string& key) {
  if (_fullKeys.empty()) {
    const std::vector<std::string> keys = Assets::Keys("prefabs", ".json");
    for (const std::string& full : keys) {
      const auto [entry, fresh] = _fullKeys.emplace(Prefab(full).FileName(), full);
      // A file name used twice stays in the map with an empty value: enemies/Bat and caves/Bat
      // leave "Bat" ambiguous.
      if (!fresh) entry->second.clear();
    }
    // Needs its own pass after the short names, so that a prefab directly in the top folder keeps
    // its key even when a nested one shares its name.
    for (const std::string& full : keys) _fullKeys[full] = full;
  }
  const auto found = _fullKeys.find(key);
  return found == _fullKeys.end() ? "" : found->second;
}

std::shared_ptr<const Value> Templates::OfPrefab(const std::string& key) {
  const std::string full = Resolve(key);
  // A key that is present here has an empty value, so several prefabs share that name.
  if (full.empty()) Archive::ThrowMissingAsset(_fullKeys.contains(key) ? "single prefab" : "prefab", key);
  return OfFile("prefabs/" + full + ".json");
}

std::shared_ptr<const Value> Templates::OfFile(const std::string& path) {
  const auto [entry, fresh] = _expanded.try_emplace(path);
  if (entry->second) return entry->second;
  // An entry without a value is a file still being expanded, so meeting it again means a cycle,
  // such as A nesting B and B nesting A.
  if (!fresh) throw ReadError(path + " contains itself");
  try {
    const std::optional<std::string> text = Assets::Read(path);
    if (!text) throw ReadError("the file is missing");
    const Value written = ParseJson(*text);
    Value root = Expand(written);
    // Looks at the written node, because the expanded one may carry a nested prefab's name. For
    // "prefabs/enemies/Bat.json" the name becomes "Bat".
    if (!written.Find("Name")) root["Name"] = Prefab(path.substr(0, path.rfind('.'))).FileName();
    root["$file"] = path;
    return entry->second = std::make_shared<const Value>(std::move(root));
  } catch (const ReadError& error) {
    // An empty entry left behind would make the next attempt report a cycle instead of the real
    // error.
    _expanded.erase(entry);
    throw ReadError(path + ": " + error.what());
  }
}

Value Templates::Expand(const Value& node) {
  Value result = Value::Object();
  if (const Value* key = node.Find("Prefab")) {
    result = *OfPrefab(key->AsText());
    Nested.insert(Resolve(key->AsText()));
  }
  // Applied before the node's own members, which therefore win where both set the same one.
  if (const Value* changes = node.Find("Set")) {
    for (const auto& [target, value] : changes->Members()) ApplySet(result, target, value);
  }
  // Drops the pivot taken from the prefab; one written in this node is put back by the loop below.
  if (node.Get("Anchor").IsText()) result.Remove("Pivot");
  for (const auto& [key, value] : node.Members()) {
    if (key != "Prefab" && key != "Set") Override(result, key, value);
  }
  return result;
}

// Children and components are appended to those already there, while other members are replaced.
void Templates::Override(Value& node, const std::string& key, const Value& value) {
  if (key != "Children" && key != "Components") {
    node[key] = value;
    return;
  }
  for (const Value& item : value.Items()) {
    Value added = key == "Children" ? Expand(item) : item;
    node[key].Items().push_back(std::move(added));
  }
}

void Templates::ApplySet(Value& root, const std::string& target, const Value& value) {
  const size_t colon = target.find(':');
  // Without a colon, npos + 1 wraps to 0 and the whole target is taken, applied to the root.
  const std::string what = target.substr(colon + 1);
  Value* node = &root;
  if (colon != std::string::npos) {
    for (const std::string& name : Split(target.substr(0, colon), '/')) {
      if (name != ".") node = NearestNode(*node, name);
      if (!node) throw ReadError("Set '" + target + "': the prefab has no object '" + name + "'");
    }
  }
  // A dot means a component's field, as in "Light.Color"; a plain word is a member of the object.
  if (what.find('.') == std::string::npos) return Override(*node, what, value);
  if (!SetField(*node, what, value))
    throw ReadError("Set '" + target + "': the object has no such component");
}

}  // namespace engine
