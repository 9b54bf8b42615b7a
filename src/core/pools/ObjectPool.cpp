/*
 * Keeps spare scene objects by name and lends them out, making a new instance when an entry has
 * none left. StartLoading posts the making of the initial instances, and requests get nothing
 * until that is done. An object finds its way back to its entry by name, so MakeInstance gives
 * each copy the name of its entry, and a lent object must not be renamed.
 */
#include "core/pools/ObjectPool.h"

#include "core/helpers/Lists.h"
#include "core/helpers/LogHelper.h"
#include "engine/ui/Canvas.h"

namespace moonmill {

using ObjectRef = engine::Ref<engine::SceneObject>;

void ObjectPoolAsset::Fields(engine::Archive& archive) {
  archive("AssetReference", AssetReference);
  archive("TemplateReference", TemplateReference);
  archive("AmountToSpawn", AmountToSpawn);
}

std::string ObjectPoolAsset::Name() const {
  if (AssetReference) return AssetReference.FileName();
  return TemplateReference ? TemplateReference->Name : "";
}

// Drops references to destroyed instances from the front first, so that after true the front is an
// object that can be lent.
bool ObjectPoolAsset::HasSpare() {
  while (!Instances.empty() && !Instances.front()) Instances.pop_front();
  return !Instances.empty();
}

void ObjectPool::Fields(engine::Archive& archive) {
  ILoadable::Fields(archive);
  archive("ObjectPoolAssets", ObjectPoolAssets);
  archive("InitializeOnStart", InitializeOnStart);
}

void ObjectPool::OnStart() {
  if (InitializeOnStart) StartLoading();
}

void ObjectPool::StartLoading() {
  // An early request loads the pool ahead of its turn, and the loader would then wait for ever.
  if (_inited) return FinishedLoading(true);
  // Only the first call posts the work. Further calls before it is done rely on the same
  // FinishedLoading.
  if (std::exchange(_initing, true)) return;
  engine::Post({this, &ObjectPool::MakeInitialInstances});
}

void ObjectPool::MakeInitialInstances() {
  // By index: the hooks of a new instance may add entries.
  for (size_t index = 0; index < ObjectPoolAssets.size(); ++index) {
    for (int count = 0; count < ObjectPoolAssets[index].AmountToSpawn; ++count) {
      const ObjectRef instance = MakeInstance(ObjectPoolAssets[index], Object());
      if (!instance) return;
      instance->SetActive(false);
      ObjectPoolAssets[index].Instances.push_back(instance);
    }
  }
  _inited = true;
  FinishedLoading(true);
}

ObjectRef ObjectPool::GetObjectForType(const std::string& objectName, ObjectRef newParent) {
  // The request is not kept: it starts the loading, and the caller has to ask again later.
  if (!_inited) {
    StartLoading();
    LogHelper::LogWarning("Calling pool before it is inited");
    return {};
  }
  ObjectPoolAsset* entry = FindEntry(objectName);
  if (!entry) return {};
  if (!entry->HasSpare()) return MakeInstance(*entry, newParent);

  const ObjectRef instance = entry->Instances.front();
  entry->Instances.pop_front();
  // It keeps its own scale, as a new instance does; otherwise a scaled canvas would grow it at every reuse.
  const engine::Vec3 scale = instance->Scale();
  instance->SetParent(newParent);
  instance->SetScale(scale);
  OnObjectInstantiated(*instance);
  return instance;
}

engine::Reply<ObjectRef> ObjectPool::GetObjectForTypeAsync(const std::string& objectName,
                                                           ObjectRef newParent) {
  engine::Reply<ObjectRef> reply;
  ObjectPoolAsset* entry = _inited ? FindEntry(objectName) : nullptr;
  // Answers at once when nothing has to be made: a spare is there, the name is unknown or the pool
  // has not loaded. The last two deliver an empty reference.
  if (!entry || entry->HasSpare()) {
    reply.Deliver(GetObjectForType(objectName, newParent));
    return reply;
  }
  // A parent destroyed before this runs reads as null, just like one never given. The flag, taken
  // now, tells them apart, so that no instance is made for a parent that is gone. The entry is
  // looked up again because the list may have grown and moved it.
  engine::Post({this, [this, reply, objectName, newParent, wantsParent = newParent != nullptr] {
                  const bool parentIsGone = wantsParent && !newParent;
                  reply.Deliver(parentIsGone ? ObjectRef() : MakeInstance(*FindEntry(objectName), newParent));
                }});
  return reply;
}

bool ObjectPool::PoolObject(ObjectRef instance, bool changeParent) {
  ObjectPoolAsset* entry = FindEntry(instance->Name);
  // An object whose name has no entry is left untouched, and the caller keeps it.
  if (!entry) return false;
  // Listed twice, it would be handed to two users at once.
  if (!Holds(entry->Instances, instance)) entry->Instances.push_back(instance);
  if (const auto canvas = instance->Get<engine::Canvas>()) {
    canvas->SetEnabled(false);
  } else {
    instance->SetActive(false);
  }
  if (changeParent) instance->SetParent(Object(), engine::Keep::LocalPlace);
  return true;
}

void ObjectPool::AddObjectToPool(ObjectRef original) {
  ObjectPoolAsset& entry = ObjectPoolAssets.emplace_back();
  entry.TemplateReference = original;
  // Counts only if the entry is added before the initial instances have been made. Later, the
  // first request makes the instance.
  entry.AmountToSpawn = 1;
}

void ObjectPool::AddPrefabToPool(const engine::Prefab& prefab) {
  // An entry with this name, from a prefab or a template, stays as it is, so repeated calls add
  // nothing.
  if (!FindEntry(prefab.FileName())) ObjectPoolAssets.emplace_back().AssetReference = prefab;
}

ObjectPoolAsset* ObjectPool::FindEntry(const std::string& name) {
  const auto found = std::ranges::find(ObjectPoolAssets, name, &ObjectPoolAsset::Name);
  return found == ObjectPoolAssets.end() ? nullptr : &*found;
}

ObjectRef ObjectPool::MakeInstance(const ObjectPoolAsset& entry, ObjectRef parent) {
  // Copied before the instance is made, since its hooks may add entries and so move the one
  // referred to here.
  const std::string name = entry.Name();
  const ObjectRef instance = entry.AssetReference ? engine::Instantiate(entry.AssetReference, parent)
                                                  : engine::Duplicate(*entry.TemplateReference, parent);
  if (!instance) return {};
  instance->Name = name;
  OnObjectInstantiated(*instance);
  return instance;
}

}  // namespace moonmill
