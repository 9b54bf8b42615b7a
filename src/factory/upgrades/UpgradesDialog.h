#pragma once

#include "core/layout/VerticalLayoutGroup.h"
#include "factory/generators/GeneratorsModel.h"

namespace moonmill {

class GlimmetGeneratorGridItem;

struct InstantiatedGridItem {
  std::shared_ptr<GeneratorItemModel> Generator;
  engine::Ref<GlimmetGeneratorGridItem> GridItem;
};

// Lists the level's owned machines and the first one that is not. Rows stay for the life of the scene.
class UpgradesDialog : public engine::Component {
 public:
  // Ends in one child that is no row.
  engine::Ref<VerticalLayoutGroup> Layout;

  void Fields(engine::Archive& archive) override { archive("Layout", Layout); }

  // For every opening.
  void Initialize();

 private:
  void OnEnable() override;
  void OnDisable() override;

  void GeneratorUnlocked();
  void CreateOrUpdateGridItems();
  engine::Ref<GlimmetGeneratorGridItem> FindGridItem(const std::string& generatorName) const;
  engine::Ref<GlimmetGeneratorGridItem> CreateGridItem(const std::shared_ptr<GeneratorItemModel>& generator);

  bool _initialized = false;
  std::vector<InstantiatedGridItem> _instantiatedGridItems;
};

// Marks the dialog's window.
class UpgradesWindow : public engine::Component {};

}  // namespace moonmill
