#pragma once

#include <string>
#include <vector>

#include "core/layout/GridLayoutGroup.h"
#include "core/startup/Singleton.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "progression/decorations/DecorationModel.h"

namespace moonmill {

// The decoration mode's interface, with the picker that slides up for one slot.
class DecorationsDialog : public Singleton<DecorationsDialog> {
 public:
  // All of it; shown in the decoration mode.
  engine::Ref<engine::SceneObject> Content;
  // What scrolls.
  engine::Ref<engine::SceneObject> Scroll;
  engine::Ref<engine::Image> TopOverlay;
  // The first leaves the mode, the second the picker.
  engine::Ref<engine::SceneObject> CloseDecoButton;
  engine::Ref<engine::SceneObject> BackDecoButton;
  // Hangs from its top edge, below the screen while closed.
  engine::Ref<engine::SceneObject> SelectDecorationPanel;
  engine::Ref<GridLayoutGroup> GridLayout;
  // Its click is bound to `CloseDecorationsDialog`.
  engine::Ref<engine::Button> CloseSmartButton;

  void Fields(engine::Archive& archive) override;

  // Both are ignored while the picker slides. The camera follows `followed`.
  void OpenDecorationsDialog(const std::string& decorationIndex, engine::Ref<engine::SceneObject> followed);
  void CloseDecorationsDialog();
  void CloseDialog() { CloseSmartButton->OnClick.Raise(); }

  // Previews it in the open slot.
  void SelectDecoration(const std::string& decorationId);
  // Places it there; asks first if that takes it from another slot.
  void ChangeDecoration(const std::string& decorationId);

  std::vector<DecorationModel> GetSortedDecorations() const;
  void InstantiateGridItems();
  void PoolGridItems();

 private:
  enum class Phase { Closed, Opening, Open, Closing };

  void OnEnable() override;
  void OnDisable() override;
  static float PanelHeight();
  void AskToMove(const std::string& decorationId);
  void Place(const std::string& decorationId);

  Phase _phase = Phase::Closed;
  std::string _decorationIndex;
  // Empty while nothing is previewed.
  std::string _selectedDecoration;
};

}  // namespace moonmill
