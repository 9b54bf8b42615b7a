#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "core/layout/HorizontalLayoutGroup.h"
#include "core/layout/VerticalLayoutGroup.h"
#include "core/panels/PanelGameObject.h"
#include "core/pools/ObjectPool.h"
#include "engine/Kernel.h"
#include "shell/dialogs/ConfirmationDialogGridItem.h"
#include "shell/dialogs/UiButtonModel.h"

namespace moonmill {

// One content row above a row of buttons, all borrowed from a pool until the panel has hidden. The buttons'
// callbacks decide whether it closes.
class ConfirmationDialog : public engine::Component {
 public:
  engine::Ref<moonmill::VerticalLayoutGroup> VerticalLayoutGroup;
  engine::Ref<engine::SceneObject> ContentTransform;
  engine::Ref<HorizontalLayoutGroup> ButtonsLayout;

  void Fields(engine::Archive& archive) override;

  // Replaces whatever it showed. False without a model or a pool.
  virtual bool PopulateDialog(std::shared_ptr<const ConfirmationDialogModel> confirmationDialogModel,
                              engine::Ref<ObjectPool> objectPool,
                              std::optional<std::vector<UiButtonModel>> uiButtonModels);

 protected:
  virtual void RefreshContent();
  virtual bool PopulateGridItem();
  virtual void RefreshButtons();
  virtual void ClearObjects();

 private:
  void AddButton(const UiButtonModel& buttonModel);

  engine::Ref<ObjectPool> _pool;
  std::optional<std::vector<UiButtonModel>> _buttonModels;
  std::vector<engine::Ref<engine::SceneObject>> _buttons;
  std::vector<engine::Ref<engine::SceneObject>> _contents;
  std::shared_ptr<const ConfirmationDialogModel> _model;
  engine::Ref<PanelGameObject> _panel;
};

}  // namespace moonmill
