/*
 * Shows one button model's text and runs its callback on a click. Populate replaces both, so a
 * pooled button keeps nothing of its previous use; it needs Label to be set.
 */
#pragma once

#include "engine/Kernel.h"
#include "engine/ui/Label.h"
#include "shell/dialogs/UiButtonModel.h"

namespace moonmill {

class ConfirmationDialogButton : public engine::Component {
 public:
  engine::Ref<engine::Label> Label;

  void Fields(engine::Archive& archive) override {
    archive("Label", Label);
    archive.Action("OnClick", &ConfirmationDialogButton::OnClick);
  }

  void Populate(const UiButtonModel& buttonModel) {
    Label->SetText(buttonModel.LabelText);
    _callback = buttonModel.Callback;
  }
  void OnClick() { _callback(); }

 private:
  engine::Callback<> _callback;
};

}  // namespace moonmill
