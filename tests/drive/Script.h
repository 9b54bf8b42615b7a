#pragma once

#include <istream>
#include <ostream>

#include "drive/Condition.h"
#include "drive/Finger.h"
#include "drive/bot/Bot.h"
#include "engine/math/Random.h"

namespace drive {

// Carries out the lines of a driver script; docs/driver.md lists them.
class Script {
 public:
  Script(Session& session, std::ostream& output)
      : _session(session), _finger(session), _bot(session), _output(output), _chance(session.Seed()) {}

  // Throws `Failure`, naming the line.
  void Run(std::istream& lines, const std::string& name);

 private:
  using Words = std::vector<std::string>;
  struct Command {
    void (Script::*Run)(const Words&);
    size_t FewestWords, MostWords;
  };
  struct Goal {
    Condition Test;
    double WithinSeconds;
  };

  void RunLine(const std::string& line);
  // The game's state, and the bot's `diary`.
  engine::Value CurrentState() const;
  static Goal ReadGoal(const Words& words);

  void Wait(const Words& words);
  void Tap(const Words& words);
  void TapUntil(const Words& target, const Goal& goal);
  void Follow(const Words& words);
  void Drag(const Words& words);
  void Wheel(const Words& words);
  void Pinch(const Words& words);
  void PressKey(const Words& words);
  void Away(const Words& words);
  void SetClock(const Words& words);
  void Service(const Words& words);
  void Config(const Words& words);
  void Play(const Words& words);
  void Habit(const Words& words);
  void PrintDiary(const Words& words);
  void Monkey(const Words& words);
  void Tappable(const Words& words);
  void State(const Words& words);
  void Expect(const Words& words);
  // Whether a finger could reach NAME, as `tap NAME` requires.
  void ExpectReachable(const std::string& name, bool reachable);
  void Allow(const Words& words);
  void Shot(const Words& words);
  void Audit(const Words& words);
  void Excuse(const Words& words);
  void Inset(const Words& words);
  void Repeat(const Words& words);
  void Quit(const Words& words);
  void Kill(const Words& words);
  void Restart(const Words& words);

  Session& _session;
  Finger _finger;
  Bot _bot;
  std::ostream& _output;
  engine::Random _chance;
  // Findings of the audit that hold one of these are expected.
  std::vector<std::string> _excused;
};

}  // namespace drive
