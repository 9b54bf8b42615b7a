#pragma once

#include "drive/bot/Diary.h"
#include "drive/bot/FloorWork.h"

namespace drive {

// Plays as an attentive player who pays nothing. It reads the game to decide, acts only by gestures and
// absences, and keeps no plan, so it can take over any game at any moment.
class Bot {
 public:
  explicit Bot(Session& session)
      : Journal(session), _session(session), _hand(session), _floor(_hand, Style) {}

  // Whether the goal came true in time. It is asked between gestures.
  bool PlayUntil(const std::function<bool()>& goal, double withinSeconds);

  Habits Style;
  Diary Journal;

 private:
  bool Act();
  bool WorkTheFloor();
  bool VisitMap();
  bool LeaveScreen();
  bool LeaveIfBored();

  Session& _session;
  Hand _hand;
  FloorWork _floor;
  // When the floor was last seen, and when the map may next be visited; in seconds of play.
  double _leftFloorAt = 0;
  double _nextMapVisit = 0;
};

}  // namespace drive
