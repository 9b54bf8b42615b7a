/*
 * Computes the server clock and measures intervals against it. The start value is read once and
 * then kept, while the time warps are read afresh on each call. Sums in whole seconds are clamped
 * at the 64-bit limits.
 */
#include "core/helpers/TimeHelper.h"

#include "core/helpers/Constants.h"
#include "data/player/PlayerManager.h"
#include "data/title/TitleManager.h"
#include "engine/serial/NumberText.h"

namespace moonmill {
namespace {

// The main game's time warps count in every mode.
int64_t TimeTravel() {
  if (!PlayerManager::Instance) return 0;
  return PlayerManager::Instance->GetTimer(TimersConstants::TIME_TRAVEL, GameModeConstants::MAIN_GAME);
}

int64_t SecondsBetween(int64_t from, int64_t to) {
  // INT64_MIN has no positive counterpart, so `from` is raised by one in that case before it is
  // negated.
  return engine::AddClamped(to, -std::max(from, -INT64_MAX));
}

}  // namespace

int64_t TimeHelper::GetTimeInServer() {
  const int64_t start = engine::AddClamped(GetServerValue(), TimeTravel());
  return engine::AddClamped(start, engine::ToInt64(engine::Time::RealSeconds()));
}

engine::DateTime TimeHelper::GetTimeInServerDateTime() {
  return FromUnixTime(GetServerValue())
      .AddSeconds(static_cast<double>(TimeTravel()) + engine::Time::RealSeconds());
}

int64_t TimeHelper::GetTimeElapsedSinceEvent(int64_t eventTime) {
  return SecondsBetween(eventTime, GetTimeInServer());
}

int64_t TimeHelper::GetTimeRemainingUntilEvent(int64_t eventTime) {
  return SecondsBetween(GetTimeInServer(), eventTime);
}

int64_t TimeHelper::CountedFrom(const std::string& key, int64_t stamp) {
  const int64_t now = GetTimeInServer();
  // A stamp that is not ahead needs no correction, and without a player there is nowhere to keep
  // one.
  if (stamp <= now || !PlayerManager::Instance) return stamp;
  PlayerManager& player = *PlayerManager::Instance;
  const std::string aheadKey = key + "_Ahead", seenKey = key + "_SeenAhead";
  int64_t seen = player.GetTimer(seenKey, GameModeManager::CurrentGameMode(), now);
  // A different stamp, or a clock set back once more, starts the count again. With stamp 500 first
  // seen at 100, the result is 100 and stays so at 160, which makes 60 seconds; from 500 on, the
  // stamp itself is returned.
  if (player.GetTimer(aheadKey) != stamp || seen > now) {
    seen = now;
    player.SetTimer(aheadKey, stamp);
    player.SetTimer(seenKey, seen);
  }
  return seen;
}

int64_t TimeHelper::GetServerValue() {
  std::optional<int64_t>& base = *_serverTimeInTitleData;
  if (!base && TitleManager::Instance) {
    base = engine::ParseInt64(TitleManager::Instance->GetFromTitleData(TitleManager::ServerTimeKey));
  }
  // Reached without a title manager or when its text is no number; the device's clock then gives
  // the start.
  if (!base) base = engine::ToInt64(engine::Time::UtcSeconds());
  return *base;
}

}  // namespace moonmill
