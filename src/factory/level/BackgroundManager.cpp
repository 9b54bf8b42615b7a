/*
 * Picks the backdrop, floor, tile and props by the current level's Background, and the material by
 * its Layout. StartLoading sends the requests and finishes at once; each sprite is set by its own
 * callback when it arrives, so the parts can appear in a different order from the requests.
 */
#include "factory/level/BackgroundManager.h"

#include "data/sprites/SpriteManager.h"
#include "engine/assets/Assets.h"
#include "engine/render/Sprite.h"
#include "progression/ProgressionManager.h"

namespace moonmill {

void BackgroundManager::Fields(engine::Archive& archive) {
  ILoadable::Fields(archive);
  archive("Background", Background);
  archive("Floor", Floor);
  archive("Tile", Tile);
}

void BackgroundManager::StartLoading() {
  constexpr float TileHeight = 70;
  const auto level = ProgressionManager::Instance->GetCurrentProgressionModel();
  const std::string id = level ? level->Background : "";
  const auto sprites = SpriteManager::Instance;
  sprites->GetMappedSprite("background_" + id,
                           {this, [this](const engine::Sprite& sprite) { Background->Sprite = sprite; }});
  sprites->GetMappedSprite("background_floor_" + id,
                           {this, [this](const engine::Sprite& sprite) { Floor->Sprite = sprite; }});
  // The tile keeps its width and is forced to the fixed height, which has to follow the sprite
  // change in the same callback.
  sprites->GetMappedSprite("background_tile_" + id, {this, [this](const engine::Sprite& sprite) {
                                                       Tile->Sprite = sprite;
                                                       Tile->SetSize({Tile->Size().X, TileHeight});
                                                     }});
  if (level) Recolour("backdrop_" + level->Layout);
  InstantiateProps(id);
  FinishedLoading(true);
}

// A layout without a material of its own is normal: the three renderers then keep the materials
// they have.
void BackgroundManager::Recolour(const std::string& materialName) {
  if (!engine::Material::Exists(materialName)) return;
  Background->Material = Floor->Material = Tile->Material = engine::Material(materialName);
}

// The props get no parent and stand at the origin. A backdrop whose prefab does not load simply
// has none.
void BackgroundManager::InstantiateProps(const std::string& backgroundId) {
  engine::LoadAsset<engine::Prefab>("background_props_" + backgroundId)
      .Then(this, [](const engine::Loaded<engine::Prefab>& loaded) {
        if (loaded) engine::Instantiate(loaded.Asset)->SetPosition({});
      });
}

}  // namespace moonmill
