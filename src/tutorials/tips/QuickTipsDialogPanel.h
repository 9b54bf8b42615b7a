#pragma once

#include "core/panels/PanelsEvents.h"
#include "core/panels/PanelsManager.h"
#include "engine/ui/Label.h"
#include "tutorials/tips/QuickTipsDialog.h"

namespace moonmill {

// A tip that is a panel of its own: it is given its text, and closes itself.
class QuickTipsDialogPanel : public QuickTipsDialog {
 public:
  engine::Ref<engine::Label> Msg;
  int PanelId = 0;

  void Fields(engine::Archive& archive) override {
    QuickTipsDialog::Fields(archive);
    archive("Msg", Msg);
  }

  virtual void InitializeQuickTips(const std::string& text, engine::Callback<> callback, int panelId) {
    Msg->SetText(text);
    PanelId = panelId;
    _dismissed = false;
    QuickTipsDialog::InitializeQuickTips(std::move(callback));
  }

 private:
  void Dismissed() override { _dismissed = true; }

  // Another panel may have come on top meanwhile, and must not be closed in this one's place.
  void OnUpdate() override {
    if (!_dismissed || !Object().GetInParents<PanelsManager>()->WouldClose(Object())) return;
    _dismissed = false;
    QuickTipsDialog::Dismissed();
    PanelsEvents::Back(PanelId);
  }

  bool _dismissed = false;
};

}  // namespace moonmill
