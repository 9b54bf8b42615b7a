#pragma once

#include <map>
#include <memory>
#include <set>

#include "engine/serial/Value.h"

namespace engine {

// Scene and prefab files with their nested prefabs and overrides worked in. In the result each object
// that began a file has a member "$file".
class Templates {
 public:
  // The full key for a full or bare one; empty when there is no such prefab.
  std::string Resolve(const std::string& key);
  // These throw `ReadError`.
  std::shared_ptr<const Value> OfPrefab(const std::string& key);
  std::shared_ptr<const Value> OfScene(const std::string& name) { return OfFile("scenes/" + name + ".json"); }

  void Forget() { *this = {}; }

  // For the content check: the prefabs that files nest, and those that fields name.
  std::set<std::string> Nested, Named;

 private:
  std::shared_ptr<const Value> OfFile(const std::string& path);
  Value Expand(const Value& node);
  void Override(Value& node, const std::string& key, const Value& value);
  void ApplySet(Value& root, const std::string& target, const Value& value);

  // Empty for a bare name that several prefabs share.
  std::map<std::string, std::string> _fullKeys;
  // Null while a file is being expanded.
  std::map<std::string, std::shared_ptr<const Value>> _expanded;
};

}  // namespace engine
