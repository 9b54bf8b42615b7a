#pragma once

#include <ostream>

#include "drive/Session.h"
#include "engine/serial/Value.h"

namespace drive {

// When each task was collected and each level cleared in this run, in seconds of play.
class Diary {
 public:
  explicit Diary(const Session& session) : _session(session) {}

  // Looks at the game; call it often.
  void Update();
  void NoteAbsence();
  // Since the last task, level or absence.
  double SecondsWithoutNews() const { return _session.PlayedSeconds() - _lastNews; }

  // `cleared`, the number of levels; `peak`, the largest amount of starlight shown so far (a balance, a
  // price, a machine's piece or a task's objective); and `levels`, with the `minutes`, `absences` and `peak`
  // of each.
  engine::Value Summary() const;
  void Print(std::ostream& output) const;

 private:
  struct Page {
    int Level = 0;
    double Start = 0;
    double End = 0;
    int Absences = 0;
    int Collected = 0;
    double Peak = 0;
    std::vector<std::string> Lines;
  };

  void Note(const std::string& text);
  static double LargestAmountShown();

  const Session& _session;
  std::vector<Page> _pages;
  std::vector<int> _activeTasks;
  double _lastNews = 0;
};

}  // namespace drive
