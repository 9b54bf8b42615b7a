/*
 * Gathers log lines into one bounded text and watches the input each frame for the key or swipe
 * that opens the console. The first opening only starts loading the template; `MakeConsole` then
 * builds the console and calls `OpenConsole` again, and later openings reactivate the same object.
 * While the console is open or loading, the opening input is ignored.
 */
#include "shell/developer/CheatsManager.h"

#include <utility>

#include "engine/input/Input.h"
#include "engine/platform/Desktop.h"
#include "engine/text/Strings.h"
#include "shell/developer/CheatsDialog.h"
#include "shell/developer/SdkCheatsDialog.h"

namespace moonmill {

void CheatsManager::HandleLog(const std::string& logString, const std::string& stackTrace,
                              engine::LogLevel type) {
  const char* prefix = "<color=#00ffff>[Log]</color>";
  if (type == engine::LogLevel::Error) prefix = "<color=red>[Error]</color>";
  if (type == engine::LogLevel::Warning) prefix = "<color=yellow>[Warning]</color>";
  _log += engine::Format("\n {0}: {1}", prefix, logString);
  if (type == engine::LogLevel::Exception) _log += "\n" + stackTrace;
  // Cuts at a newline, so that no half line is left at the top. At 100,250 characters the search
  // starts at 250; a newline at 300 means the first 300 go and 99,950 stay.
  if (_log.size() > LogLimit) _log.erase(0, _log.find('\n', _log.size() - LogLimit));
}

void CheatsManager::OpenConsole() {
  if (_cheatsDialog) {
    _open = true;
    _cheatsDialog->SetActive(true);
  } else if (!std::exchange(_loadingTemplate, true)) {
    engine::LoadAsset<engine::Prefab>(CheatsTemplate.Name()).Then(this, &CheatsManager::MakeConsole);
  }
}

void CheatsManager::CloseConsole() {
  _open = false;
  if (_cheatsDialog) _cheatsDialog->SetActive(false);
}

bool CheatsManager::GestureDestected(float gestureLength) {
  if (engine::Input::TouchCount() >= 3) {
    _gestureEndYPosition = engine::Input::FirstTouch()->Position.Y;
    if (!std::exchange(_gestureBegan, true)) _gestureStartYPosition = _gestureEndYPosition;
    return false;
  }
  // Reached with fewer than three touches, so a swipe is judged once, as it ends. From 200 to 750
  // the rise is 550, which passes a length of 500. `_gestureBegan` is cleared whatever the result,
  // so the next swipe takes a new start.
  const float rise = _gestureEndYPosition - _gestureStartYPosition;
  return std::exchange(_gestureBegan, false) && rise > 0 && rise > gestureLength;
}

void CheatsManager::OnEnable() {
  engine::OnLog.Add(this, [this](engine::LogLevel level, const std::string& line) {
    HandleLog(line, level == engine::LogLevel::Exception ? engine::CurrentStackTrace() : "", level);
  });
}

void CheatsManager::OnDisable() { engine::OnLog.RemoveAll(this); }

void CheatsManager::OnUpdate() {
  if (_open || _loadingTemplate) return;
  if (engine::Input::TypedText() == "º" || engine::Input::Held(engine::Key::BackQuote) ||
      GestureDestected(SwipePixels))
    OpenConsole();
}

void CheatsManager::MakeConsole(const engine::Loaded<engine::Prefab>& loaded) {
  // Cleared before the test, so that a failed load can be tried again.
  _loadingTemplate = false;
  if (!loaded) return;
  _cheatsDialog = engine::Instantiate(loaded.Asset, &Object());
  _cheatsDialog->Get<sdk::CheatsDialog>()->Initialize();
  OpenConsole();
}

}  // namespace moonmill
