#include "core/panels/PanelGameObject.h"

#include "core/panels/PanelsManager.h"

namespace moonmill {

void PanelGameObject::Fields(engine::Archive& archive) {
  archive("MaxWidth", MaxWidth);
  archive("MaxHeight", MaxHeight);
  archive("OnPanelStartedShowing", OnPanelStartedShowing);
  archive("OnPanelFullyShown", OnPanelFullyShown);
  archive("OnPanelStartedHiding", OnPanelStartedHiding);
  archive("OnPanelFullyHidden", OnPanelFullyHidden);
  archive("InDuration", InDuration);
  archive("OutDuration", OutDuration);
  archive.Action("Back", &PanelGameObject::Back);
}

float PanelGameObject::StartShowing() {
  PanelStartedShowing();
  return InDuration;
}

float PanelGameObject::StartHiding() {
  PanelStartedHiding();
  return OutDuration;
}

void PanelGameObject::Back() {
  const auto manager = Object().GetInParents<PanelsManager>();
  // Until its show has ended this panel is not on top, and going back would close the one below.
  const auto top = manager->GetActivePanel();
  if (top && top->PanelGO == this) PanelsEvents::Back(manager->ID);
}

}  // namespace moonmill
