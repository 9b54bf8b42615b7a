/*
 * Makes object trees from prefab templates or live objects and puts them into the scene. In both
 * cases a TreeBuilder makes the detached tree, and BringToLife logs the builder's problems and
 * hands the tree to Lifecycle.
 */
#include "engine/scene/Prefab.h"

#include "engine/base/Log.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/System.h"
#include "engine/scene/Templates.h"
#include "engine/scene/TreeBuilder.h"

namespace engine {
namespace {

Ref<SceneObject> BringToLife(std::unique_ptr<SceneObject> tree, const TreeBuilder& builder,
                             SceneObject* parent, Born born) {
  for (const std::string& problem : builder.Problems) LogError(problem);
  // Has to precede Insert, so that the tree is already inactive when it enters the scene.
  if (born == Born::Inactive) tree->SetActive(false);
  return Use<Lifecycle>().Insert(std::move(tree), parent);
}

}  // namespace

bool Prefab::Exists(const std::string& key) {
  Templates& templates = SystemOf<Templates>();
  const std::string full = templates.Resolve(key);
  // Records the full key, so a prefab asked for by file name and by path is noted under the same
  // key.
  if (!full.empty()) templates.Named.insert(full);
  return !full.empty();
}

Ref<SceneObject> Instantiate(const Prefab& prefab, Ref<SceneObject> parent, Born born) {
  TreeBuilder builder;
  try {
    return BringToLife(builder.Build(*SystemOf<Templates>().OfPrefab(prefab.Name())), builder, parent, born);
  } catch (const ReadError& error) {
    LogError(std::string("Unable to instantiate: ") + error.what());
    return {};
  }
}

Ref<SceneObject> Duplicate(const SceneObject& original, Ref<SceneObject> parent, Born born) {
  TreeBuilder builder;
  return BringToLife(builder.Copy(original), builder, parent, born);
}

}  // namespace engine
