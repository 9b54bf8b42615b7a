/*
 * Reads a script line by line and turns each into a call that moves the game, changes its
 * surroundings or checks what it shows. RunLine looks the first word up in a table, checks the
 * number of arguments and hands the rest to a handler, which works through the shared session,
 * finger or bot. Tests are put to a freshly read state, and waiting is measured in played time. A
 * handler reports trouble by throwing, and Run adds the script's name, the line number and the
 * text.
 */
#include "drive/Script.h"

#include "drive/Guide.h"
#include "drive/Monkey.h"
#include "drive/State.h"
#include "drive/audit/Audit.h"
#include "engine/serial/NumberText.h"
#include "engine/text/Strings.h"

namespace drive {
namespace {

// Infinities and NaN are refused here because later checks would miss them: a NaN is not below
// zero, so Duration would let it pass.
double Number(const std::string& word) {
  const std::optional<double> number = engine::ParseDouble(word);
  if (!number || !std::isfinite(*number)) throw Failure("'" + word + "' is no number");
  return *number;
}

// Zero is allowed, and `wait 0` runs no frame.
double Duration(const std::string& word) {
  if (Number(word) < 0) throw Failure("time only goes forward");
  return Number(word);
}

// Scripts count pixels from the top left, as screenshots do, and the engine from the bottom left.
engine::Vec2 Flip(engine::Vec2 point) { return {point.X, engine::Screen::Height() - point.Y}; }

// On a screen 960 high, `100 200` becomes (100, 760) for the engine.
engine::Vec2 Point(const std::string& x, const std::string& y) {
  return Flip({static_cast<float>(Number(x)), static_cast<float>(Number(y))});
}

// Takes the words from `first` up to but not including `end`. They were split at blanks, so a run
// of blanks in the script comes back as one space.
std::string Joined(const std::vector<std::string>& words, size_t first, size_t end) {
  return engine::Join(
      {words.begin() + static_cast<ptrdiff_t>(first), words.begin() + static_cast<ptrdiff_t>(end)}, " ");
}

}  // namespace

// Reading stops as soon as a command leaves the game stopped, so lines after `quit` or `kill` are
// not carried out.
void Script::Run(std::istream& lines, const std::string& name) {
  int number = 0;
  for (std::string line; _session.Running() && std::getline(lines, line);) {
    ++number;
    for (std::string more; line.ends_with('\\') && std::getline(lines, more); ++number)
      line.replace(line.size() - 1, 1, more);
    try {
      RunLine(line);
    } catch (const std::exception& error) {
      throw Failure(name + ":" + std::to_string(number) + ": " + engine::Trim(line) + ": " + error.what());
    }
  }
}

// The limits in the table count the words after the command's name. Handlers index their words
// without checking, so a lower minimum here needs a matching check there.
void Script::RunLine(const std::string& line) {
  constexpr size_t Any = SIZE_MAX;
  static const std::map<std::string, Command> commands{
      {"follow", {&Script::Follow, 6, Any}}, {"wait", {&Script::Wait, 1, Any}},
      {"tap", {&Script::Tap, 1, Any}},       {"drag", {&Script::Drag, 4, 4}},
      {"wheel", {&Script::Wheel, 1, 1}},     {"pinch", {&Script::Pinch, 4, 4}},
      {"key", {&Script::PressKey, 1, 1}},    {"away", {&Script::Away, 1, 1}},
      {"service", {&Script::Service, 2, 2}}, {"play", {&Script::Play, 1, Any}},
      {"habit", {&Script::Habit, 2, 2}},     {"diary", {&Script::PrintDiary, 0, 0}},
      {"monkey", {&Script::Monkey, 1, 1}},   {"tappable", {&Script::Tappable, 0, 0}},
      {"state", {&Script::State, 0, 0}},     {"expect", {&Script::Expect, 2, Any}},
      {"allow", {&Script::Allow, 1, Any}},   {"shot", {&Script::Shot, 1, Any}},
      {"quit", {&Script::Quit, 0, 0}},       {"kill", {&Script::Kill, 0, 0}},
      {"config", {&Script::Config, 2, Any}}, {"restart", {&Script::Restart, 0, 1}},
      {"repeat", {&Script::Repeat, 2, Any}}, {"clock", {&Script::SetClock, 1, 1}},
      {"audit", {&Script::Audit, 0, 0}},     {"excuse", {&Script::Excuse, 1, Any}},
      {"inset", {&Script::Inset, 2, 2}}};

  // Splitting at the carriage return too lets scripts with Windows line ends work. A `#` starts a
  // comment only at the front of the first word; further on it is part of an argument.
  Words words = engine::SplitNonEmpty(line, " \t\r");
  if (words.empty() || words[0].starts_with('#')) return;
  const auto found = commands.find(words[0]);
  if (found == commands.end()) throw Failure("there is no such command");
  const Command& command = found->second;
  words.erase(words.begin());
  if (words.size() < command.FewestWords || words.size() > command.MostWords)
    throw Failure("wrong number of arguments");
  (this->*command.Run)(words);
}

// Throws when the game is not running, so a test on a stopped game fails at once and does not wait
// for its time to run out.
engine::Value Script::CurrentState() const {
  engine::Value state = ReadState(_session);
  state["diary"] = _bot.Journal.Summary();
  return state;
}

// The value may be several words: in `until a b c d within 60` the test gets `a`, `b` and `c d`,
// and the limit is 60. The minimum of six words guarantees at least one word of value.
Script::Goal Script::ReadGoal(const Words& words) {
  const size_t count = words.size();
  if (count < 6 || words[0] != "until" || words[count - 2] != "within")
    throw Failure("expected S, or until TEST within S");
  return {{words[1], words[2], Joined(words, 3, count - 2)}, Duration(words.back())};
}

void Script::Wait(const Words& words) {
  if (words.size() == 1) return _session.RunSeconds(Duration(words[0]));
  const Goal goal = ReadGoal(words);
  if (!_session.RunUntil([&] { return goal.Test.HoldsIn(CurrentState()); }, goal.WithinSeconds)) {
    throw Failure("time ran out: " + goal.Test.Complaint(CurrentState()));
  }
}

// A goal that already holds causes no tap. A named target that cannot be reached yet is no
// failure: the round passes without a tap and the name is looked up again after at most half a
// second. Coordinates are tapped without looking.
void Script::TapUntil(const Words& target, const Goal& goal) {
  const auto reached = [&] { return goal.Test.HoldsIn(CurrentState()); };
  const double end = _session.PlayedSeconds() + goal.WithinSeconds;
  while (!reached()) {
    if (_session.PlayedSeconds() >= end)
      throw Failure("time ran out: " + goal.Test.Complaint(CurrentState()));
    if (engine::ParseDouble(target[0]) || Finger::Find(engine::Join(target, " "))) Tap(target);
    _session.RunUntil(reached, 0.5);
  }
}

void Script::Tap(const Words& words) {
  // The search starts at the second word, so the first always belongs to the target. The part
  // handed on ends before the first `until` found, which is why TapUntil can call Tap without
  // coming back here.
  if (const auto until = std::find(words.begin() + 1, words.end(), "until"); until != words.end()) {
    return TapUntil({words.begin(), until}, ReadGoal({until, words.end()}));
  }
  // Two words are a point as soon as the first is a number, and Point then refuses a second that
  // is not.
  if (words.size() == 2 && engine::ParseDouble(words[0])) return _finger.Tap(Point(words[0], words[1]));
  _finger.Tap(engine::Join(words, " "));
}

// Asks anew each round where the game wants a tap, since every tap may move the guide on. While it
// wants none, time just passes, a quarter of a second at most per round.
void Script::Follow(const Words& words) {
  const Goal goal = ReadGoal(words);
  const auto reached = [&] { return goal.Test.HoldsIn(CurrentState()); };
  const double end = _session.PlayedSeconds() + goal.WithinSeconds;
  while (!reached()) {
    if (_session.PlayedSeconds() >= end)
      throw Failure("time ran out: " + goal.Test.Complaint(CurrentState()));
    if (const std::optional<engine::Vec2> point = GuidedTap()) _finger.Tap(*point);
    _session.RunUntil(reached, 0.25);
  }
}

void Script::Drag(const Words& words) { _finger.Drag(Point(words[0], words[1]), Point(words[2], words[3])); }

void Script::Wheel(const Words& words) { _finger.Wheel(static_cast<float>(Number(words[0]))); }

// Only the first two words are a place and get flipped; the other two are passed on as they are.
void Script::Pinch(const Words& words) {
  _finger.Pinch(Point(words[0], words[1]), static_cast<float>(Number(words[2])),
                static_cast<float>(Number(words[3])));
}

void Script::PressKey(const Words& words) {
  if (words[0] != "back" && words[0] != "backquote") throw Failure("the keys are back and backquote");
  _finger.PressKey(words[0] == "back" ? engine::Key::Back : engine::Key::BackQuote);
}

void Script::Away(const Words& words) { _session.Away(Duration(words[0])); }

// Unlike `away`, this takes a negative number, runs no frame and does not pause the game. Limits
// given with `within` are unaffected, as they count frames.
void Script::SetClock(const Words& words) {
  _session.Clock().SetUtcSeconds(_session.Clock().UtcSeconds() + Number(words[0]));
}

void Script::Service(const Words& words) { _session.SetService(words[0], words[1]); }

void Script::Config(const Words& words) { _session.SetConfig(words[0], Joined(words, 1, words.size())); }

void Script::Play(const Words& words) {
  if (words.size() == 1) {
    // The condition never holds, so the bot plays for the whole time, and its answer is dropped
    // because running out of time is the aim here.
    _bot.PlayUntil([] { return false; }, Duration(words[0]));
    return;
  }
  const Goal goal = ReadGoal(words);
  if (!_bot.PlayUntil([&] { return goal.Test.HoldsIn(CurrentState()); }, goal.WithinSeconds)) {
    // The diary goes out before the failure is thrown, so the output shows what the bot did up to
    // then.
    _bot.Journal.Print(_output);
    throw Failure("time ran out: " + goal.Test.Complaint(CurrentState()));
  }
}

void Script::Habit(const Words& words) {
  if (words[1] != "on" && words[1] != "off") throw Failure("a habit is on or off");
  _bot.Style.Named(words[0]) = words[1] == "on";
}

void Script::PrintDiary(const Words&) { _bot.Journal.Print(_output); }

// All `monkey` lines draw from one generator seeded with the session, so a second one continues
// the sequence and does not repeat the first.
void Script::Monkey(const Words& words) { RunMonkey(_session, _chance, engine::ToInt32(Number(words[0]))); }

// Flipped back and rounded, the printed numbers can be used in a `tap` line as they stand.
void Script::Tappable(const Words&) {
  for (const Target& target : Finger::Reachable()) {
    const engine::Vec2 point = Flip(target.Point);
    _output << target.Path << ' ' << std::lround(point.X) << ' ' << std::lround(point.Y) << std::endl;
  }
}

void Script::State(const Words&) { _output << engine::WriteJson(CurrentState()) << std::endl; }

void Script::Expect(const Words& words) {
  // `not` goes only with `reachable`. In front of an ordinary test it would be read as the test's
  // first word.
  const bool negated = words[0] == "not";
  if (words[negated ? 1 : 0] == "reachable")
    return ExpectReachable(Joined(words, negated ? 2 : 1, words.size()), !negated);
  if (words.size() < 3) throw Failure("expected TEST, or [not] reachable NAME");
  const Condition test(words[0], words[1], Joined(words, 2, words.size()));
  // One reading serves both the test and the complaint, so the message shows the values that
  // failed.
  const engine::Value state = CurrentState();
  if (!test.HoldsIn(state)) throw Failure(test.Complaint(state));
}

void Script::ExpectReachable(const std::string& name, bool reachable) {
  if (name.empty()) throw Failure("expected [not] reachable NAME");
  const std::optional<Target> found = Finger::Find(name);
  if (found && !reachable) throw Failure("a finger can reach " + found->Path);
  if (!found && reachable) throw Failure("no finger can reach '" + name + "'");
}

void Script::Allow(const Words& words) { _session.Log.Allow(engine::Join(words, " ")); }

void Script::Shot(const Words& words) { _session.Shot(engine::Join(words, " ")); }

// Findings that no excuse matches are gathered into one failure, so a single run lists them all.
// An excuse matches anywhere in the finding's line, and it counts only for audits after it.
void Script::Audit(const Words&) {
  std::string failures;
  for (const Finding& finding : AuditScreen()) {
    const std::string line = finding.Line();
    const auto excuses = [&](const std::string& text) { return line.find(text) != std::string::npos; };
    if (std::ranges::none_of(_excused, excuses)) failures += "\n  " + line;
  }
  if (!failures.empty()) throw Failure("the screen breaks the rules of the look:" + failures);
}

// On a 540x960 screen, `inset 40 20` sets {0, 20} and {540, 920}, because the engine measures y
// from the bottom.
void Script::Inset(const Words& words) {
  const engine::Vec2 screen = engine::Screen::Size();
  const float top = static_cast<float>(Number(words[0])), bottom = static_cast<float>(Number(words[1]));
  if (top < 0 || bottom < 0 || top + bottom >= screen.Y) throw Failure("the insets leave no screen");
  engine::Screen::SetSafeArea({{0, bottom}, {screen.X, screen.Y - top}});
}

void Script::Excuse(const Words& words) { _excused.push_back(engine::Join(words, " ")); }

// Pieces between semicolons are run as lines of their own, so empty ones are skipped. A count of
// zero or less runs nothing. Every semicolon belongs to the outermost `repeat`.
void Script::Repeat(const Words& words) {
  const auto lines = engine::Split(Joined(words, 1, words.size()), ';');
  for (int left = engine::ToInt32(Number(words[0])); left > 0; --left) {
    for (const std::string& line : lines) RunLine(line);
  }
}

void Script::Quit(const Words&) { _session.Quit(); }

void Script::Kill(const Words&) { _session.Kill(); }

// Stopping and starting have to be one command, because Run reads no further line once the game is
// down.
void Script::Restart(const Words& words) {
  if (!words.empty() && words[0] != "kill") throw Failure("expected restart, or restart kill");
  words.empty() ? _session.Quit() : _session.Kill();
  _session.Start();
}

}  // namespace drive
