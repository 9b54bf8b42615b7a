#pragma once

#include "core/startup/Singleton.h"
#include "engine/Kernel.h"
#include "engine/render/Material.h"

namespace moonmill {

// The scene's materials by name.
class MaterialsManager : public Singleton<MaterialsManager> {
 public:
  std::optional<std::vector<engine::Material>> Materials;

  void Fields(engine::Archive& archive) override { archive("Materials", Materials); }

  // Empty, with a warning, for a name that is not listed.
  engine::Material GetMaterialByName(const std::string& materialName) const;

 private:
  void OnCreate() override;

  std::optional<engine::OrderedMap<std::string, engine::Material>> _cachedMaterials;
};

}  // namespace moonmill
