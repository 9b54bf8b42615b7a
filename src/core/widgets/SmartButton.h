#pragma once

#include "core/panels/PanelModel.h"
#include "engine/ui/Button.h"

namespace moonmill {

// Gives a button one of the common jobs through data alone.
class SmartButton : public engine::Component {
 public:
  enum class Usage { ShowPanel, Back, SendAnalyticsCustomEvent, SendAnalyticsUiEvent };

  // When given, its clicks call `OnClick`; otherwise list that among a button's actions.
  engine::Ref<engine::Button> Button;
  Usage UseAs = Usage::ShowPanel;
  // The name of the panel, or of the event.
  std::string Value;
  PanelBehavior PreviousPanelBehavior = PanelBehavior::KeepInStack;
  PanelAction PreAction;
  PanelAction PostAction;
  int PanelsManagerId = 0;
  std::string UserAction, UiLocation, UiElement, UiElementType;

  void Fields(engine::Archive& archive) override;
  void OnClick();

 private:
  void OnCreate() override;
};

}  // namespace moonmill
