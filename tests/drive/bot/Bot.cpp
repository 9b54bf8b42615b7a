#include "drive/bot/Bot.h"

#include "drive/bot/Budget.h"
#include "drive/bot/Dialogs.h"
#include "shell/navigation/GameStateManager.h"

namespace drive {
namespace {

using namespace moonmill;

constexpr double AbsenceSeconds = 8 * 3600;
// The bot gives a task this long before it judges the wait, and leaves if that is too long; it never stays
// for longer than its patience without finishing one.
constexpr double TrialSeconds = 120;
constexpr double TooLongAWaitSeconds = 600;
constexpr double PatienceSeconds = 420;

}  // namespace

bool Bot::PlayUntil(const std::function<bool()>& goal, double withinSeconds) {
  const double deadline = _session.PlayedSeconds() + withinSeconds;
  _hand.LookAgain();
  while (true) {
    if (_session.Loaded()) Journal.Update();
    if (goal()) return true;
    if (_session.PlayedSeconds() >= deadline) return false;
    if (!_session.Loaded() || !Act()) _hand.Rest();
  }
}

bool Bot::Act() {
  if (FollowTutorial(_hand) || AnswerDialog(_hand, Style)) return true;
  if (GameStateManager::Instance->CurrentGameState() == GameState::WORKSHOP) return WorkTheFloor();
  return _hand.Tap("BackDeco") || _hand.Tap("CloseDeco/Done") || _hand.Tap("WorkshopTab");
}

bool Bot::WorkTheFloor() {
  return _floor.CollectRewards() || _floor.Buy() || _floor.OpenPockles() || _floor.UseSkill() ||
         _floor.StartFrenzy() || LeaveIfBored() || _floor.PushPiece() || _floor.TapBottle();
}

bool Bot::LeaveIfBored() {
  const double waited = Journal.SecondsWithoutNews();
  if (!Style.Absences || waited < TrialSeconds) return false;
  if (waited < PatienceSeconds && Budget().SecondsToNextGoal().value_or(0) < TooLongAWaitSeconds)
    return false;
  Journal.NoteAbsence();
  _session.Away(AbsenceSeconds);
  _hand.Rest(1);
  return true;
}

}  // namespace drive
