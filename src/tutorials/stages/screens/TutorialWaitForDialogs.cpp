/*
 * Steps the group's alpha each frame towards hidden or shown, by whether a panel is active.
 */
#include "tutorials/stages/screens/TutorialWaitForDialogs.h"

#include "engine/time/Time.h"
#include "shell/dialogs/PanelManagerInstance.h"

namespace moonmill {

void TutorialWaitForDialogs::OnEnable() { Group->SetAlpha(IsCovered() ? 0 : 1); }

void TutorialWaitForDialogs::OnUpdate() {
  // With 0.25 seconds to fade, a 0.05 second frame moves the alpha by 0.2.
  const float step = FadeSeconds > 0 ? engine::Time::UnscaledDelta() / FadeSeconds : 1;
  Group->SetAlpha(Group->Alpha() + (IsCovered() ? -step : step));
}

bool TutorialWaitForDialogs::IsCovered() {
  const auto panels = PanelManagerInstance::Instance;
  return panels && panels->MainPanelManager->GetActivePanel();
}

}  // namespace moonmill
