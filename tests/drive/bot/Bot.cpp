/*
 * Plays the game in turns until a goal holds or the play time runs out. Each turn updates the
 * diary, asks the goal, then lets Act try one move: a tutorial, a dialog, a chore on the floor, or
 * an errand and the way back. A turn in which nothing could be done rests instead, so that the
 * game still runs on towards the deadline.
 */
#include "drive/bot/Bot.h"

#include "data/player/PlayerManager.h"
#include "drive/bot/Budget.h"
#include "drive/bot/Dialogs.h"
#include "drive/bot/MapErrands.h"
#include "factory/reset/SoftResetManager.h"
#include "shell/navigation/GameStateManager.h"

namespace drive {
namespace {

using namespace moonmill;

constexpr double LongestMapVisitSeconds = 60;
constexpr double AbsenceSeconds = 8 * 3600;
// The bot gives a task this long before it judges the wait, and leaves if that is too long; it never stays
// for longer than its patience without finishing one.
constexpr double TrialSeconds = 90;
constexpr double TooLongAWaitSeconds = 360;
constexpr double PatienceSeconds = 360;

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
  if (IsTutorialShowing() || PlayerManager::Instance->GetFlag(SoftResetManager::PENDING_FLAG)) return false;
  const GameState screen = GameStateManager::Instance->CurrentGameState();
  if (screen == GameState::WORKSHOP) return WorkTheFloor();
  // WorkTheFloor renews _leftFloorAt each turn, so the time away counts from the last turn on the
  // floor. The shop is left at once.
  const bool mayStay =
      screen != GameState::SHOP && _session.PlayedSeconds() < _leftFloorAt + LongestMapVisitSeconds;
  return (mayStay && RunMapErrand(_hand, Style)) || LeaveScreen();
}

bool Bot::WorkTheFloor() {
  _leftFloorAt = _session.PlayedSeconds();
  // The chain stops at the first chore that makes a gesture, so its order is the priority.
  // VisitMap and LeaveIfBored stand before PushPiece and TapBottle, which could otherwise take
  // turn after turn.
  if (WantsAdBonus(Style) && _hand.Tap("OpenAdBonus")) return true;
  return _floor.CollectRewards() || _floor.Buy() || _floor.OpenPockles() || _floor.UseSkill() ||
         _floor.StartFrenzy() || VisitMap() || LeaveIfBored() || _floor.PushPiece() || _floor.TapBottle();
}

bool Bot::VisitMap() {
  if (_session.PlayedSeconds() < _nextMapVisit) return false;
  const bool left = HasMapErrand(Style) && _hand.Tap("MapTab");
  // After 120 seconds the map may be visited again, of which at most 60 go to errands; a failed
  // try is repeated after 5.
  _nextMapVisit = _session.PlayedSeconds() + (left ? 2 * LongestMapVisitSeconds : 5);
  return left;
}

bool Bot::LeaveScreen() {
  return _hand.Tap("BackDeco") || _hand.Tap("CloseDeco/Done") || _hand.Tap("WorkshopTab");
}

bool Bot::LeaveIfBored() {
  const double waited = Journal.SecondsWithoutNews();
  if (!Style.Absences || waited < TrialSeconds) return false;
  // With 100 seconds waited, a goal 400 seconds off makes the bot leave, and one 200 seconds off
  // keeps it until 360 have passed. No known goal counts as 0, so it too waits for the full
  // patience.
  if (waited < PatienceSeconds && Budget().SecondsToNextGoal().value_or(0) < TooLongAWaitSeconds)
    return false;
  // The note also resets the time without news; otherwise the bot would leave again on its next
  // turn.
  Journal.NoteAbsence();
  _session.Away(AbsenceSeconds);
  _hand.Rest(1);
  return true;
}

}  // namespace drive
