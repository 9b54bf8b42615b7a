#pragma once

#include "data/leagues/ILeagueService.h"

namespace moonmill {

// Finds a league for a player who has none. The choice is kept in memory only.
class FirebaseFirestoreLeagueService : public ILeagueService {
 public:
  void InitLeagues() override;
  const std::optional<PlayerLeagueModel>& PlayerLeague() const override { return _playerLeagueModel; }
  // The fields of the league that `SetInitialLeague` chose; null if it chose none.
  const engine::Value& GetLeague() const { return _league; }
  void SetInitialLeague();

 private:
  void JoinEmptiest(const std::vector<engine::Value>& leagues, bool unlimited);

  std::optional<PlayerLeagueModel> _playerLeagueModel;
  engine::Value _league;
};

}  // namespace moonmill
