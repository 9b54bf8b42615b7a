#pragma once

#include <deque>

#include "core/startup/ILoadable.h"

namespace moonmill {

struct ObjectPoolAsset {
  engine::Prefab AssetReference;
  // Copied instead when there is no asset reference.
  engine::Ref<engine::SceneObject> TemplateReference;
  int AmountToSpawn = 0;
  // The spare ones, oldest first.
  std::deque<engine::Ref<engine::SceneObject>> Instances;

  void Fields(engine::Archive& archive);
  // What the entry is asked for by and its instances are called: the template's name, without folders.
  std::string Name() const;
  // Forgets spare instances that were destroyed with their parent.
  bool HasSpare();
};

// Hands out reusable instances of templates by name. A spare instance comes inactive (or, if it has a canvas,
// with that disabled) and a newly made one as its template says.
class ObjectPool : public ILoadable {
 public:
  std::vector<ObjectPoolAsset> ObjectPoolAssets;
  // Off for a pool that should wait for its turn in a loader's list.
  bool InitializeOnStart = true;

  void Fields(engine::Archive& archive) override;

  void StartLoading() override;
  bool IsInited() const { return _inited; }

  // Empty for an unknown name, and until the pool has loaded.
  virtual engine::Ref<engine::SceneObject> GetObjectForType(const std::string& objectName,
                                                            engine::Ref<engine::SceneObject> newParent = {});
  // The same, but a new instance is made on a later frame. With a spare one the reply is `Done` at once.
  virtual engine::Reply<engine::Ref<engine::SceneObject>> GetObjectForTypeAsync(
      const std::string& objectName, engine::Ref<engine::SceneObject> newParent = {});
  // Takes an instance back by its name; false when no entry has that name.
  virtual bool PoolObject(engine::Ref<engine::SceneObject> instance, bool changeParent = true);

  void AddObjectToPool(engine::Ref<engine::SceneObject> original);
  // Adds an entry without spare instances, unless one has that name.
  void AddPrefabToPool(const engine::Prefab& prefab);

 protected:
  void OnStart() override;
  virtual void OnObjectInstantiated(engine::SceneObject& /*instance*/) {}

 private:
  ObjectPoolAsset* FindEntry(const std::string& name);
  void MakeInitialInstances();
  engine::Ref<engine::SceneObject> MakeInstance(const ObjectPoolAsset& entry,
                                                engine::Ref<engine::SceneObject> parent);

  bool _inited = false;
  bool _initing = false;
};

}  // namespace moonmill
