/*
 * Indexes the listed materials by name once, at creation, and answers lookups from that index.
 * Failures are logged and give an empty material, which a caller such as SetBurstMaterial has to
 * check for.
 */
#include "factory/effects/MaterialsManager.h"

#include "core/helpers/LogHelper.h"

namespace moonmill {

void MaterialsManager::OnCreate() {
  Singleton::OnCreate();
  if (!Materials) {
    LogHelper::LogWarning("Unable to cache materials. Null materials list in the inspector");
    return;
  }
  // An empty list still creates the index, so a lookup then reports an unknown name and not a
  // missing list.
  _cachedMaterials.emplace();
  for (const engine::Material& material : *Materials) {
    if (!material) {
      LogHelper::LogWarning("Unable to cache material. Null material reference in the inspector list");
    } else if (!_cachedMaterials->TryAdd(material.Name(), material)) {
      // The material listed first keeps the name.
      LogHelper::LogError("Two materials are named '" + material.Name() + "'");
    }
  }
}

engine::Material MaterialsManager::GetMaterialByName(const std::string& materialName) const {
  if (materialName.empty()) {
    LogHelper::LogWarning("Unable to get material by name. Null or empty material name parameter");
  } else if (!_cachedMaterials) {
    LogHelper::LogWarning("Unable to get material by name. Null cached list of materials");
  } else if (const engine::Material* material = _cachedMaterials->Find(materialName)) {
    return *material;
  } else {
    LogHelper::LogWarning("Unable to get material by name. Fail trying to get material '" + materialName +
                          "' by name");
  }
  return {};
}

}  // namespace moonmill
