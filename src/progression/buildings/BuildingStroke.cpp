/*
 * Switches a sprite between an outline material and the plain one. An initialiser supplies the
 * renderer and sets a flag; after that, game state changes, decoration sprite changes and
 * selection events all lead to the same decision, which is worked out again from the flags and the
 * current state.
 */
#include "progression/buildings/BuildingStroke.h"

#include "factory/effects/MaterialsManager.h"
#include "progression/decorations/DecorationsManager.h"
#include "shell/navigation/GameStateManager.h"

namespace moonmill {

// May be called again, as when a level's status is recomputed: the renderer and the unlocked flag
// are replaced, while the main building flag stays.
void BuildingStroke::InitializeDecorationStroke(engine::Ref<engine::SpriteRenderer> renderer,
                                                bool isUnlocked) {
  _isUnlocked = isUnlocked;
  SetUp(renderer);
}

void BuildingStroke::InitializeCurrentMainBuilding(engine::Ref<engine::SpriteRenderer> renderer) {
  _isCurrentMainBuilding = true;
  SetUp(renderer);
}

void BuildingStroke::OnEnable() {
  GameStateManager::OnGameStateChanged.Add(this, &BuildingStroke::ApplyMaterial);
  DecorationsManager::OnDecorationSpriteChanged.Add(this, &BuildingStroke::ApplyMaterial);
  DecorationsManager::OnDecorationSelected.Add(this, [this] { SetAnyDecorationSelected(true); });
  DecorationsManager::OnDecorationUnselected.Add(this, [this] { SetAnyDecorationSelected(false); });
}

void BuildingStroke::OnDisable() {
  GameStateManager::OnGameStateChanged.RemoveAll(this);
  DecorationsManager::OnDecorationSpriteChanged.RemoveAll(this);
  DecorationsManager::OnDecorationSelected.RemoveAll(this);
  DecorationsManager::OnDecorationUnselected.RemoveAll(this);
}

void BuildingStroke::SetUp(engine::Ref<engine::SpriteRenderer> renderer) {
  _spriteRenderer = renderer;
  _strokeMaterial = MaterialsManager::Instance->GetMaterialByName("Sprite_Stroke");
  _defaultMaterial = MaterialsManager::Instance->GetMaterialByName("Sprites-Default");
  ApplyMaterial();
}

void BuildingStroke::SetAnyDecorationSelected(bool selected) {
  _anyDecorationSelected = selected;
  ApplyMaterial();
}

// Outside the decoration mode only the main building flag counts, and inside it that flag plays no
// part: a main building that was never set up as an unlocked decoration has no outline there.
bool BuildingStroke::IsOutlined() const {
  if (GameStateManager::Instance->CurrentGameState() != GameState::DECORATION) return _isCurrentMainBuilding;
  // A substring test, so a longer sprite name that contains the empty slot's id also counts as
  // empty.
  const bool empty = _spriteRenderer->Sprite.Name().find(DecorationsManager::EMPTY_SLOT) != std::string::npos;
  return _isUnlocked && !empty && !_anyDecorationSelected;
}

void BuildingStroke::ApplyMaterial() {
  // Events can arrive before an initialiser has run. The renderer is tested first because the
  // decision reads its sprite in the decoration mode.
  if (_spriteRenderer) _spriteRenderer->Material = IsOutlined() ? _strokeMaterial : _defaultMaterial;
}

}  // namespace moonmill
