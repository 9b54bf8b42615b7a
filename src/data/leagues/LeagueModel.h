/*
 * Holds the league configuration and the player's own league record, each type mapping its members
 * to keys in Fields. The configuration nests tiers, and each tier its rewards.
 */
#pragma once

#include "data/transactions/ITransaction.h"
#include "engine/serial/Archive.h"

namespace moonmill {

struct LeagueTierReward {
  float MinPercentage = 0;
  float MaxPercentage = 0;
  std::shared_ptr<ITransaction> Reward;

  void Fields(engine::Archive& archive) {
    archive("MinPercentage", MinPercentage);
    archive("MaxPercentage", MaxPercentage);
    archive("Reward", Reward);
  }
};

struct LeagueTierModel {
  // Marks a tier that takes any number of players; the league search compares with it before it
  // builds its filter.
  static constexpr int NoLimit = -1;

  int Tier = 0;
  int MaxPlayers = NoLimit;
  std::vector<LeagueTierReward> Rewards;

  void Fields(engine::Archive& archive) {
    archive("Tier", Tier);
    archive("MaxPlayers", MaxPlayers);
    archive("Rewards", Rewards);
  }
};

// The configuration document "leagues".
struct LeagueModel {
  // The order matters: a player without a league is placed by the first tier's limit, and an empty
  // list stops the search with an error.
  std::vector<LeagueTierModel> Tiers;
  int Duration = 0;

  void Fields(engine::Archive& archive) {
    archive("Tiers", Tiers);
    archive("Duration", Duration);
  }
};

// The player data "League".
struct PlayerLeagueModel {
  std::string LeagueId;
  int LastPosition = -1;
  int LeagueTier = 0;
  int LastLeagueTier = 0;

  void Fields(engine::Archive& archive) {
    archive("LeagueId", LeagueId);
    archive("LastPosition", LastPosition);
    archive("LeagueTier", LeagueTier);
    archive("LastLeagueTier", LastLeagueTier);
  }
};

}  // namespace moonmill
