#pragma once

#include "drive/Session.h"
#include "fuzz/Require.h"
#include "support/TemporaryFolder.h"

namespace fuzz {

// One start of the whole game, for a player with a good save. Most bad values get past their reader and do
// their harm where they are used, so the game is played a little too. Logged errors are expected.
class Trial : public engine::Owner {
 public:
  Trial();

  // Files of the data folder.
  void Write(const std::string& file, std::string_view bytes) const;
  std::string Read(const std::string& file) const;
  const std::filesystem::path& Folder() const { return _folder.Path(); }

  // Whether the factory was reached. If so, it has also settled an absence.
  bool Start();
  // Saves, and requires the file to hold the good save's currencies and items still.
  void RequireProgressKept();
  // Visits each screen, taps about and quits.
  void Play();

  bool Logged(std::string_view text) const { return _game->Log.Count(text) > 0; }

 private:
  support::TemporaryFolder _folder;
  std::optional<drive::Session> _game;
};

}  // namespace fuzz
