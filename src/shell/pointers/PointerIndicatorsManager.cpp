/*
 * Lends pointers out of the interface pool, refreshes them each frame and takes them back.
 * AddPointer goes through TakeFromPool and then Register, which enters the pointer in a map by id
 * and in a list of ids that OnLateUpdate walks. The map and the list must hold the same ids.
 * Refreshing starts only after OnEverythingLoaded, though pointers can be added earlier.
 */
#include "shell/pointers/PointerIndicatorsManager.h"

#include "core/helpers/Lists.h"
#include "core/helpers/LogHelper.h"
#include "core/startup/DependencyManager.h"
#include "data/errors/ErrorReportManager.h"
#include "engine/text/Strings.h"
#include "shell/screen/PoolInstances.h"

namespace moonmill {

namespace {

void ReportPointerFailure(const std::string& reason) {
  ErrorReportManagerExtension::LogWarning(ErrorReportManager::Instance,
                                          "Unable to add new pointer. " + reason);
}

}  // namespace

void PointerIndicatorsManager::Fields(engine::Archive& archive) {
  archive("SidesOffset", SidesOffset);
  archive("TopOffset", TopOffset);
  archive("BottomOffset", BottomOffset);
}

void PointerIndicatorsManager::DisposePointer(int id) {
  // `extract` removes the entry but keeps its pointer in the node, so the object can still be
  // pooled below.
  const auto entry = _pointerIndicatorsById.extract(id);
  // An unknown id, such as one disposed of twice, is logged and changes nothing.
  if (!entry) {
    LogHelper::LogAnalytics(engine::Format("Unable to remove pointer. Pointer '{0}' not found", id));
    return;
  }
  // Leaving the id in the list would make `at` throw in the next OnLateUpdate.
  RemoveFirst(_cachedPointersIds, id);
  // If the pool or the pointer is gone, the entry is simply forgotten.
  if (_pool && entry.mapped()) _pool->PoolObject(&entry.mapped()->Object());
}

void PointerIndicatorsManager::OnEnable() {
  // Initialize uses UIPoolInstance::Instance without a check, so it waits until everything is
  // loaded.
  DependencyManager::OnEverythingLoaded.Add(this, &PointerIndicatorsManager::Initialize);
}

void PointerIndicatorsManager::OnDisable() { DependencyManager::OnEverythingLoaded.RemoveAll(this); }

void PointerIndicatorsManager::OnLateUpdate() {
  if (!_loaded) return;
  // By index, since a pointer may dispose of itself.
  for (size_t index = 0; index < _cachedPointersIds.size(); ++index) {
    // The reference is a local copy, so it stays usable when Refresh leads to DisposePointer and
    // the map entry goes.
    if (const auto pointer = _pointerIndicatorsById.at(_cachedPointersIds[index])) pointer->Refresh();
  }
}

// Pointers that were added during the load stay registered.
void PointerIndicatorsManager::Initialize() {
  _pool = UIPoolInstance::Instance->UIPool;
  _loaded = true;
}

engine::Ref<engine::SceneObject> PointerIndicatorsManager::TakeFromPool(const std::string& typeName) {
  // Serves callers that add a pointer before Initialize has run, provided the pool instance
  // already exists.
  if (!_pool && UIPoolInstance::Instance) _pool = UIPoolInstance::Instance->UIPool;
  if (!_pool) {
    ErrorReportManagerExtension::Log(ErrorReportManager::Instance,
                                     "Pool is null in PointerIndicatorsManager");
    return {};
  }
  const auto object = _pool->GetObjectForType(typeName, &Object());
  if (!object) ReportPointerFailure("'" + typeName + "' Pointer type not found");
  return object;
}

// Either the pointer ends up in both collections with its object active, or the object goes back
// to the pool and a warning is reported. It relies on TakeFromPool having found a pool.
bool PointerIndicatorsManager::Register(engine::Ref<engine::SceneObject> object,
                                        engine::Ref<PointerIndicator> pointer) {
  if (!pointer) {
    _pool->PoolObject(object);
    ReportPointerFailure("Pointer indicator component not found");
    return false;
  }
  const int id = pointer->GetPointerId();
  // `emplace` never overwrites, so on a duplicate id the pointer registered first keeps its entry.
  if (!_pointerIndicatorsById.emplace(id, pointer).second) {
    _pool->PoolObject(object);
    ReportPointerFailure(engine::Format("'{0}' id is already in use", id));
    return false;
  }
  // Added only after the map accepted the id, which keeps the list free of duplicates.
  _cachedPointersIds.push_back(id);
  object->SetActive(true);
  return true;
}

}  // namespace moonmill
