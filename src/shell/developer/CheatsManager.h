#pragma once

#include <string>

#include "core/startup/Singleton.h"
#include "engine/assets/Assets.h"

namespace moonmill {

// Collects the log, and opens the console on the back-quote key or a three-finger swipe upwards. It checks no
// environment, so it belongs in development content only.
class CheatsManager : public Singleton<CheatsManager> {
 public:
  // Beyond this many characters the oldest lines are dropped.
  static constexpr size_t LogLimit = 100'000;

  engine::Prefab CheatsTemplate;

  void Fields(engine::Archive& archive) override { archive("CheatsTemplate", CheatsTemplate); }

  const std::string& Log() const { return _log; }
  void HandleLog(const std::string& logString, const std::string& stackTrace, engine::LogLevel type);

  // Makes the console the first time, and then keeps it.
  void OpenConsole();
  void CloseConsole();
  // Follows the touches, so call it once a frame. True as the fingers of a longer swipe lift.
  bool GestureDestected(float gestureLength);

 private:
  static constexpr float SwipePixels = 500;

  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;

  void MakeConsole(const engine::Loaded<engine::Prefab>& loaded);

  bool _gestureBegan = false;
  float _gestureStartYPosition = 0;
  float _gestureEndYPosition = 0;
  bool _open = false;
  bool _loadingTemplate = false;
  std::string _log;
  engine::Ref<engine::SceneObject> _cheatsDialog;
};

}  // namespace moonmill
