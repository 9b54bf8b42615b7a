/*
 * Turns a click into a panel request or an analytics event, as `UseAs` says. On creation it hooks
 * itself to its button, and the values that data filled in become the arguments of the call.
 */
#include "core/widgets/SmartButton.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/panels/PanelsEvents.h"

namespace moonmill {

void SmartButton::Fields(engine::Archive& archive) {
  archive("Button", Button);
  archive("UseAs", UseAs);
  archive("Value", Value);
  archive("PreviousPanelBehavior", PreviousPanelBehavior);
  archive("PanelsManagerId", PanelsManagerId);
  archive("UserAction", UserAction);
  archive("UiLocation", UiLocation);
  archive("UiElement", UiElement);
  archive("UiElementType", UiElementType);
  archive.Action("OnClick", &SmartButton::OnClick);
}

void SmartButton::OnCreate() {
  // Listing OnClick among the same button's own actions as well would run the job twice for a
  // click.
  if (Button) Button->OnClick.Add(this, &SmartButton::OnClick);
}

void SmartButton::OnClick() {
  switch (UseAs) {
    case Usage::ShowPanel:
      PanelsEvents::ShowPanel(Value, PreviousPanelBehavior, PreAction, PostAction, PanelsManagerId);
      break;
    case Usage::Back:
      PanelsEvents::Back(PanelsManagerId);
      break;
    case Usage::SendAnalyticsCustomEvent:
      AnalyticsManager::Instance->TrackCustomEvent(Value);
      break;
    case Usage::SendAnalyticsUiEvent:
      AnalyticsManager::Instance->TrackUIInteractionEvent(UserAction, UiLocation, UiElement, UiElementType);
      break;
  }
}

}  // namespace moonmill
