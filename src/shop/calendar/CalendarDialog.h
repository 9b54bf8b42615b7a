#pragma once

#include "core/layout/LayoutGroup.h"
#include "engine/Kernel.h"
#include "engine/time/TimeSpan.h"
#include "engine/ui/Label.h"

namespace moonmill {

// The courses of the running calendar, and the countdown to its next day.
class CalendarDialog : public engine::Component {
 public:
  engine::Ref<moonmill::LayoutGroup> LayoutGroup;
  engine::Ref<engine::Label> NextClaimLabel;
  engine::Prefab CalendarCourseGridItemPrefab;

  void Fields(engine::Archive& archive) override;

  // Starts the countdown over; only the first call lays the courses out. Enabling the panel does this too.
  void Initialize();

 protected:
  virtual void PopulateCalendarCourses();

 private:
  void OnEnable() override;
  void OnDisable() override;

  engine::Routine CountDown();
  void ReadRemainingTime();
  void CalendarCompleted();

  bool _initialized = false;
  engine::TimeSpan _remainingTime;
  engine::RoutineHandle _countdown;
};

}  // namespace moonmill
