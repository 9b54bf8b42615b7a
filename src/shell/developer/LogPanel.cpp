/*
 * Toggles the strip between its closed height and the full canvas height measured at the start,
 * and while open copies the collected log into the label at intervals.
 */
#include "shell/developer/LogPanel.h"

#include "engine/ui/Canvas.h"
#include "shell/developer/CheatsManager.h"

namespace moonmill {

void LogPanel::Fields(engine::Archive& archive) {
  archive("ConsoleLog", ConsoleLog);
  archive.Action("OnToggleButtonClick", &LogPanel::OnToggleButtonClick);
}

void LogPanel::OnToggleButtonClick() {
  _open = !_open;
  Object().SetSize({Object().Size().X, _open ? _canvasHeight : ClosedHeight});
  // Ends the old loop first, so that repeated toggling doesn't leave two running.
  _refresh.Stop();
  if (_open) _refresh = StartRoutine(KeepLogFresh());
}

void LogPanel::OnStart() { _canvasHeight = engine::Canvas::RootOf(Object())->Object().LocalRect().Size().Y; }

engine::Routine LogPanel::KeepLogFresh() {
  while (true) {
    ConsoleLog->SetText(CheatsManager::Instance->Log());
    co_await engine::Seconds(RefreshSeconds);
  }
}

}  // namespace moonmill
