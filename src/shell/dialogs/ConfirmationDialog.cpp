/*
 * Fills a dialog with one content row and a list of buttons, takes them from an object pool, and
 * hands them back when the panel has hidden or the dialog is populated again. PopulateDialog
 * stores the pool, the model and the button models in members that the refresh methods then read,
 * so it has to run first. Objects put on show are recorded in _contents or _buttons, and
 * ClearObjects returns just what those two lists hold.
 */
#include "shell/dialogs/ConfirmationDialog.h"

#include <string>
#include <utility>

#include "core/helpers/LogHelper.h"
#include "shell/dialogs/ConfirmationDialogButton.h"

namespace moonmill {

void ConfirmationDialog::Fields(engine::Archive& archive) {
  archive("VerticalLayoutGroup", VerticalLayoutGroup);
  archive("ContentTransform", ContentTransform);
  archive("ButtonsLayout", ButtonsLayout);
}

bool ConfirmationDialog::PopulateDialog(
    std::shared_ptr<const ConfirmationDialogModel> confirmationDialogModel,
    engine::Ref<ObjectPool> objectPool, std::optional<std::vector<UiButtonModel>> uiButtonModels) {
  if (!confirmationDialogModel) {
    LogHelper::LogWarning("Unable to populate confirmation dialog. Null ConfirmationDialogModel");
    return false;
  }
  if (!objectPool) {
    LogHelper::LogWarning("Unable to populate confirmation dialog. Null Object pool parameter");
    return false;
  }
  // Must come before _pool and _panel are replaced: the old objects go back to the pool they came
  // from, and the handler comes off the old panel.
  ClearObjects();
  _pool = objectPool;
  _panel = Object().Get<PanelGameObject>();
  if (_panel) _panel->OnPanelFullyHidden.Add(this, &ConfirmationDialog::ClearObjects);
  _model = std::move(confirmationDialogModel);
  _buttonModels = std::move(uiButtonModels);
  RefreshContent();
  return true;
}

// A row that fails to load does not stop the buttons, since its result is ignored here. The outer
// layout is rebuilt last, once the row and the buttons are in place.
void ConfirmationDialog::RefreshContent() {
  PopulateGridItem();
  RefreshButtons();
  if (VerticalLayoutGroup) VerticalLayoutGroup->Rebuild();
}

bool ConfirmationDialog::PopulateGridItem() {
  if (!_model) {
    LogHelper::LogWarning("Unable populate grid item. Null grid item model");
    return false;
  }
  if (!ContentTransform) {
    LogHelper::LogWarning("Unable populate grid item. Null content transform reference in the inspector");
    return false;
  }
  const auto object = _pool->GetObjectForType(_model->PrefabName, ContentTransform);
  if (!object) {
    LogHelper::LogWarning("Unable to load confirmation dialog prefab (" + _model->PrefabName + ")");
    return false;
  }
  const auto row = object->Get<ConfirmationDialogGridItem>();
  if (!row) {
    LogHelper::LogWarning(
        "Unable to load the confirmation dialog grid item. Missing ConfirmationDialogGridItem component");
    // The object is not in _contents yet, so ClearObjects would not return it. It has to go back
    // here.
    _pool->PoolObject(object);
    return false;
  }
  _contents.push_back(object);
  object->SetActive(true);
  row->Populate(*_model);
  object->SetScale(engine::Vec3::All(1));
  return true;
}

void ConfirmationDialog::RefreshButtons() {
  if (!ButtonsLayout) {
    LogHelper::LogWarning(
        "Unable to refresh teh buttons for this panel. Null inspector reference for the buttons layout");
  } else if (!_buttonModels) {
    LogHelper::LogWarning("Unable to refresh teh buttons for this panel. Null list of ui button models");
  } else if (!_pool) {
    LogHelper::LogWarning("Unable to refresh teh buttons for this panel. Null pool instance");
  } else {
    for (const UiButtonModel& buttonModel : *_buttonModels) AddButton(buttonModel);
    ButtonsLayout->Rebuild();
  }
}

// A button that cannot be made is skipped with a warning, and the loop in RefreshButtons goes on
// to the next. RefreshButtons has already checked _pool and ButtonsLayout, which are used here
// unchecked.
void ConfirmationDialog::AddButton(const UiButtonModel& buttonModel) {
  const std::string& id = buttonModel.ButtonPrefabId;
  const auto object = _pool->GetObjectForType(id, &ButtonsLayout->Object());
  if (!object) {
    LogHelper::LogWarning("Unable to add the " + id + " prefab button to the dialog");
    return;
  }
  const auto button = object->Get<ConfirmationDialogButton>();
  if (!button) {
    LogHelper::LogWarning("Unable to add the " + id +
                          " prefab button to the dialog. Confirmation dialog button component not found");
    _pool->PoolObject(object);
    return;
  }
  _buttons.push_back(object);
  object->SetActive(true);
  button->Populate(buttonModel);
  object->SetScale(engine::Vec3::All(1));
}

void ConfirmationDialog::ClearObjects() {
  if (_panel) _panel->OnPanelFullyHidden.Remove(this, &ConfirmationDialog::ClearObjects);
  if (!_pool) return;
  // The exchange empties the member before its objects are returned, so a second call finds
  // nothing left to pool.
  for (const auto& button : std::exchange(_buttons, {})) _pool->PoolObject(button);
  for (const auto& content : std::exchange(_contents, {})) _pool->PoolObject(content);
}

}  // namespace moonmill
