#pragma once

#include "core/startup/ILoadable.h"
#include "engine/Kernel.h"
#include "engine/render/SpriteRenderer.h"

namespace moonmill {

// Dresses the floor in the current level's backdrop. The start-up does not wait for the pictures.
class BackgroundManager : public ILoadable {
 public:
  engine::Ref<engine::SpriteRenderer> Background;
  engine::Ref<engine::SpriteRenderer> Floor;
  engine::Ref<engine::SpriteRenderer> Tile;

  void Fields(engine::Archive& archive) override;
  void StartLoading() override;

  void InstantiateProps(const std::string& backgroundId);

 private:
  // Levels that share a backdrop see it in different colours, where there is such a material.
  void Recolour(const std::string& materialName);
};

}  // namespace moonmill
