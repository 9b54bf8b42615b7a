#pragma once

#include "engine/Kernel.h"

namespace moonmill {

class ShowCalendarButton : public engine::Component {
 public:
  // Optional: the button itself, shown on the factory screen while there is a calendar to open.
  engine::Ref<engine::SceneObject> Content;

  void Fields(engine::Archive& archive) override;

  void ShowCalendar();

 private:
  void OnEnable() override;
  void OnDisable() override;

  void Refresh();
};

}  // namespace moonmill
