#pragma once

#include "engine/scene/Component.h"

namespace engine {

// A template of an object tree. Its key is its path under content/prefabs/ without ".json", or just its file
// name when no other prefab has that name.
class Prefab {
 public:
  static constexpr std::string_view AssetKind = "prefab";
  static bool Exists(const std::string& key);

  Prefab() = default;
  explicit Prefab(std::string key) : _key(std::move(key)) {}

  const std::string& Name() const { return _key; }
  // The key without its folders, which is also what instances are called unless the file names them.
  std::string FileName() const { return _key.substr(_key.rfind('/') + 1); }
  explicit operator bool() const { return !_key.empty(); }
  bool operator==(const Prefab&) const = default;

 private:
  std::string _key;
};

// Whether a new tree starts as its template says, or inactive, so that no hook runs yet.
enum class Born { AsWritten, Inactive };

// Makes a tree with the template's local place, and runs its created and enabled hooks. A missing template
// is logged and gives an empty `Ref`.
Ref<SceneObject> Instantiate(const Prefab& prefab, Ref<SceneObject> parent = {}, Born born = Born::AsWritten);
// The same from a live tree. References within the tree lead to the copies.
Ref<SceneObject> Duplicate(const SceneObject& original, Ref<SceneObject> parent = {},
                           Born born = Born::AsWritten);

}  // namespace engine
