#pragma once

#include "data/leagues/LeagueModel.h"

namespace moonmill {

class ILeagueService : public engine::Owner {
 public:
  virtual void InitLeagues() = 0;
  // Nothing until the player's league is known.
  virtual const std::optional<PlayerLeagueModel>& PlayerLeague() const = 0;
};

}  // namespace moonmill
