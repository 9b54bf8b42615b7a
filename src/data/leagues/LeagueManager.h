#pragma once

#include "core/startup/LoadableSingleton.h"
#include "data/leagues/FirebaseFirestoreLeagueService.h"

namespace moonmill {

// Starts the search for the player's league; the loading does not wait for it.
class LeagueManager : public LoadableSingleton<LeagueManager> {
 public:
  void StartLoading() override {
    LeagueService().InitLeagues();
    FinishedLoading(true);
  }

  ILeagueService& LeagueService() {
    if (!_leagueService) _leagueService = std::make_unique<FirebaseFirestoreLeagueService>();
    return *_leagueService;
  }

 private:
  std::unique_ptr<ILeagueService> _leagueService;
};

}  // namespace moonmill
