#pragma once

#include "engine/Kernel.h"
#include "engine/ui/Label.h"

namespace moonmill {

// A strip along the bottom of the console that opens to show the collected log.
class LogPanel : public engine::Component {
 public:
  engine::Ref<engine::Label> ConsoleLog;

  void Fields(engine::Archive& archive) override;

  void OnToggleButtonClick();

 private:
  static constexpr float ClosedHeight = 80;
  static constexpr float RefreshSeconds = 5;

  void OnStart() override;
  engine::Routine KeepLogFresh();

  bool _open = false;
  float _canvasHeight = 0;
  engine::RoutineHandle _refresh;
};

}  // namespace moonmill
