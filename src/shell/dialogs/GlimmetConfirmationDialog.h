/*
 * Extends the confirmation dialog with a header whose close action can be chosen by the caller.
 * SetHeader stores that action and hooks up the buttons; calling it without an action replaces the
 * earlier one with an empty callback.
 */
#pragma once

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "shell/dialogs/ConfirmationDialog.h"

namespace moonmill {

// The panel "ConfirmationDialog". Its close buttons go back by themselves.
class GlimmetConfirmationDialog : public ConfirmationDialog {
 public:
  engine::Ref<engine::Label> Title;
  engine::Ref<engine::Button> CloseHeaderButton;
  engine::Ref<engine::Button> CloseBackgroundButton;
  engine::Callback<> OnCloseAction;

  void Fields(engine::Archive& archive) override;

  void SetHeader(const std::string& title, engine::Callback<> closeButtonCustomAction = {});
  void SetTitle(const std::string& title);
  void OnClose() { OnCloseAction(); }
};

}  // namespace moonmill
