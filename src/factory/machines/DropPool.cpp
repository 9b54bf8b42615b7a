/*
 * Fetches a pooled piece by name, with the default piece as a second try. The piece is handed over
 * inactive, so that the caller's activation runs Drop::OnEnable and starts it with a fresh layer
 * and multiplier.
 */
#include "factory/machines/DropPool.h"

#include "core/helpers/LogHelper.h"
#include "factory/machines/Drop.h"
#include "shell/screen/PoolInstances.h"

namespace moonmill {

engine::Ref<Drop> TakeDropFromPool(const std::string& dropName, engine::Ref<engine::SceneObject> parent) {
  const auto pool = GameplayPoolInstance::Instance->GameplayPool;
  auto piece = pool->GetObjectForType(dropName, parent);
  if (!piece) {
    LogHelper::LogWarning("Cant find drop with name " + dropName);
    piece = pool->GetObjectForType(Drop::DefaultName, parent);
  }
  if (!piece) return {};
  const auto drop = piece->Get<Drop>();
  drop->ActiveDrop(false);
  return drop;
}

}  // namespace moonmill
