/*
 * Reads the player's saved league for the current game mode, or searches the cloud when nothing is
 * saved. The search uses the first tier's limit to ask for leagues with room, and its answer
 * arrives later in a callback. From the leagues returned, the one with the fewest players is the
 * candidate, and a random draw may still turn it down.
 */
#include "data/leagues/FirebaseFirestoreLeagueService.h"

#include "core/helpers/ConfigHelper.h"
#include "core/helpers/GameModeManager.h"
#include "core/helpers/LogHelper.h"
#include "data/errors/CloudLog.h"
#include "data/player/PlayerManager.h"
#include "engine/math/Random.h"
#include "engine/scene/System.h"
#include "engine/serial/NumberText.h"
#include "services/cloud/Cloud.h"

namespace moonmill {

void FirebaseFirestoreLeagueService::InitLeagues() {
  const std::string saved =
      PlayerManager::Instance->GetFromPlayerData("League", GameModeManager::CurrentGameMode());
  _playerLeagueModel = JsonHelper::DesarializeObject<PlayerLeagueModel>(saved);
  if (saved.empty()) SetInitialLeague();
}

void FirebaseFirestoreLeagueService::SetInitialLeague() {
  const auto config = ConfigHelper::LoadConfig<LeagueModel>("leagues");
  if (!config || config->Tiers.empty())
    return LogHelper::LogError("The configuration 'leagues' has no tiers");

  const int maxPlayers = config->Tiers.front().MaxPlayers;
  const bool unlimited = maxPlayers == LeagueTierModel::NoLimit;
  services::DocumentQuery query{"leagues", "Players", static_cast<double>(maxPlayers)};
  // NoLimit is -1, and no league has fewer than -1 players, so an unlimited tier must drop the
  // filter to find any.
  if (unlimited) query.LessThanField.reset();
  const auto onAnswer = [this, unlimited](const services::CloudResult<std::vector<engine::Value>>& leagues) {
    LogCloudFailure(leagues, "The league query was canceled.", "The league query encountered an error: {0}");
    if (leagues.Completed()) JoinEmptiest(leagues.Answer, unlimited);
  };
  engine::Use<services::Cloud>().Query(query).Then(this, onAnswer);
}

void FirebaseFirestoreLeagueService::JoinEmptiest(const std::vector<engine::Value>& leagues, bool unlimited) {
  constexpr double chanceToJoin = 0.7;
  const engine::Value* emptiest = nullptr;
  int fewest = 0;
  for (const engine::Value& league : leagues) {
    const std::optional<int> players = engine::ParseInt32(league.Get("Players").ToText());
    // A league whose player count is not a number is passed over, and on a tie the earlier one
    // stays: counts of 12, 5 and 5 pick the second league.
    if (!players || (emptiest && *players >= fewest)) continue;
    emptiest = &league;
    fewest = *players;
  }
  // With a limited tier a draw of 0.65 joins and one of 0.8 leaves the player without a league. An
  // unlimited tier joins whatever the draw.
  const bool joins = engine::Chance().Fraction() < chanceToJoin || unlimited;
  if (!joins || !emptiest) return;
  _playerLeagueModel = PlayerLeagueModel{.LeagueId = emptiest->Get("Id").ToText(), .LastLeagueTier = -1};
  _league = *emptiest;
}

}  // namespace moonmill
