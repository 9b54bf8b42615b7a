// How the player store is loaded, saved and deleted.

#include "core/helpers/JsonHelper.h"
#include "core/helpers/LogHelper.h"
#include "core/startup/DependencyManager.h"
#include "data/player/PlayerManager.h"
#include "data/saving/FirebaseFirestorePlayerService.h"
#include "data/saving/ProgressFileHelper.h"
#include "data/saving/StoredPlayer.h"
#include "data/settings/BackendConfiguration.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Engine.h"
#include "engine/text/Strings.h"
#include "engine/time/Time.h"

namespace moonmill {
namespace {

constexpr const char* PlayerFileName = "player";
constexpr const char* ProgressFilePreference = "PROGRESS_FILE_TO_LOAD";
// Set in a save that began blank because the file before it was missing or unreadable, until the cloud has
// answered.
constexpr const char* BlankStartKey = "StartedBlankAfterDamage";

// Throws `ReadError`.
PlayerModel ReadPlayerFile(engine::SaveFile& file) {
  // Nothing is caught here, so a damaged file reaches `LoadLocalFileInternal` as the exception and
  // no half-read player gets out.
  file.Read();
  PlayerModel player = BlankPlayer(file.Load<std::string>("Id"), file.Load("LastSave", NeverSaved));
  // A file with a stamp but no data would win against the cloud's copy, and then replace it.
  if (player.LastSave != NeverSaved) player.PlayerInfoModels.reset();
  // The fallback is the blank player's models for a file without a stamp. For a stamped one it is
  // nothing, so `RequireMainGame` sees that the models are absent.
  player.PlayerInfoModels = file.Load("PlayerInfoModels", player.PlayerInfoModels);
  RequireMainGame(player.PlayerInfoModels);
  return player;
}

// Only fills the open file; nothing reaches storage until the caller syncs it. The mark is removed
// when not wanted, since one from an earlier save would otherwise stay and let any cloud copy win
// at the next start.
void PutInPlayerFile(engine::SaveFile& file, const PlayerModel& player, bool startedBlank) {
  file.Save("Id", player.PlayerId);
  file.Save("LastSave", player.LastSave);
  file.Save("PlayerInfoModels", player.PlayerInfoModels);
  if (startedBlank) {
    file.Save(BlankStartKey, true);
  } else {
    file.Remove(BlankStartKey);
  }
}

}  // namespace

void PlayerManager::LoadLocalPlayer() {
  LogHelper::LogSdk("Loading Local Player...");
  _secondsToSaveLocal = BackendSettings().SecondsBetweenPlayerDataLocalSaves;
  LoadLocalFile(engine::Preferences::GetString(ProgressFilePreference));
  // Must come before `ArmPeriodicSave`, which sets no due time while this is false.
  _isLoaded = true;
  LogHelper::LogSdk("Local Player Finished Loading...");
  OnPlayerLoaded.Raise();
  ArmPeriodicSave();
}

void PlayerManager::LoadLocalFile(const std::string& customFileName) {
  if (customFileName.empty()) return LoadLocalFileInternal();
  // Set before the file is read, because the error text names it and `SetPlayerModel` refuses the
  // cloud's copy while it is set.
  _customFilePath = customFileName;
  // Flushed now, or a crash would load the snapshot again over what was played since.
  engine::Preferences::Delete(ProgressFilePreference);
  engine::Preferences::Flush();
  ProgressFileHelper::LoadFileAsJson(customFileName, {this, &PlayerManager::LoadLocalFileFromJson},
                                     {this, &PlayerManager::LoadLocalFileInternal});
}

void PlayerManager::LoadLocalFileInternal() {
  // This is also the fallback for a progress file that failed. The ordinary save counts again from
  // here, so the cloud may replace it.
  _customFilePath.clear();
  PlayerModel stored = BlankPlayer("", NeverSaved);
  try {
    // `stored` is assigned only when the whole read succeeds; a throw leaves the blank player made
    // above. The file object is already in place by then, so the handler can start it afresh.
    stored = ReadPlayerFile(_playerFile.emplace(PlayerFileName));
    // A lost file leaves a player who has never saved, as a new one is.
    _startedBlank = _playerFile->Load(BlankStartKey, false) || stored.LastSave == NeverSaved;
  } catch (const engine::ReadError& error) {
    LogHelper::LogError(_playerFile->StartAfresh(error.what()) +
                        "; the cloud's copy will replace the blank player that starts now");
    _startedBlank = true;
  }
  // Taken before the next line can put the sign-in's id over it. With "a" in the file and "b"
  // signed in, the player becomes "b" while `SavedPlayerId` still gives "a", by which the cloud
  // merge notices a change of player.
  _savedPlayerId = stored.PlayerId;
  if (!Player.PlayerId.empty()) stored.PlayerId = Player.PlayerId;
  Player = std::move(stored);
  LogHelper::LogSdk(JsonHelper::SerializeObject(Player.PlayerInfoModels));
}

void PlayerManager::LoadLocalFileFromJson(const std::string& json) {
  LogHelper::LogSdk(json);
  try {
    Player = engine::FromJson<SerializablePlayerModel>(json).ToPlayerModel();
    // Opened without being read: the snapshot is now the player, and the next save puts it into
    // the ordinary save file.
    _playerFile.emplace(PlayerFileName);
  } catch (const engine::ReadError& error) {
    LogHelper::LogError(
        engine::Format("The progress file '{0}' is unreadable: {1}", _customFilePath, error.what()));
    LoadLocalFileInternal();
  }
}

void PlayerManager::LoadServerPlayer(engine::Callback<bool> callback) {
  LogHelper::LogSdk("Loading Server Player...");
  const auto finish = [this, callback](bool success) {
    // Raised before the callback, so listeners have seen the merged player when the caller goes
    // on.
    if (success && _customFilePath.empty()) OnPlayerLoaded.Raise();
    LogHelper::LogSdk(engine::Format("Server Player Finished Loading: {0}", success));
    callback(success);
  };
  PlayerService().InitializePlayer({this, finish});
}

void PlayerManager::SetPlayerModel(PlayerModel model) {
  if (_customFilePath.empty()) {
    Player = std::move(model);
  } else {
    LogHelper::LogWarning("Server player data wasn't set because a custom player data was loaded before");
  }
}

IPlayerService& PlayerManager::PlayerService() {
  // Kept after the first use, because the service remembers the user id and what it knows of the
  // cloud's document from one call to the next.
  if (!_playerService) _playerService = std::make_unique<FirebaseFirestorePlayerService>();
  return *_playerService;
}

void PlayerManager::SaveLocalFile() {
  ArmPeriodicSave();
  if (_playerDataDeleted) return ResetLocalFile();
  // Runs before the player is put into the file, so whatever the hook writes into the player is
  // part of this save.
  _saveMethod();
  LogHelper::LogSdk("Saving local file");
  PersistInFile();
  SyncLocalFiles();
}

void PlayerManager::SavePlayerData(engine::Callback<bool> callback) {
  if (!_isLoaded) return;
  // Reports success without calling the service, since sending the player would create the deleted
  // document again.
  if (_playerDataDeleted) {
    ResetLocalFile();
    return callback(true);
  }
  if (DependencyManager::Instance && DependencyManager::Instance->IsHalted()) return callback(false);
  // The file comes first: its save hook may still change the player, and the cloud should get the
  // same state as the file.
  SaveLocalFile();
  PlayerService().SetPlayerData(Player, std::move(callback));
}

void PlayerManager::DeletePlayerData(engine::Callback<> callback) {
  // Set before the call goes out, so a save that falls due while the deletion is under way already
  // writes a blank player.
  _playerDataDeleted = true;
  PlayerService().DeletePlayerData(std::move(callback));
}

void PlayerManager::GenerateProgressFile(const std::string& fileName) {
  // Lets the hook bring the player up to date, as before a save, but leaves the save file alone.
  _saveMethod();
  ProgressFileHelper::SaveJsonAsFile(fileName, JsonHelper::SerializeObject(SerializablePlayerModel{Player}));
}

void PlayerManager::LoadProgressFile(const std::string& fileName) {
  // The name waits here for the next start, where `LoadLocalFile` deletes it before reading, so
  // one request loads one snapshot.
  engine::Preferences::SetString(ProgressFilePreference, fileName);
  engine::Engine::Current().RequestQuit();
}

void PlayerManager::OnPause(bool paused) {
  if (paused) SavePlayerData();
}

void PlayerManager::OnQuit() {
  // The cloud is disposed of in the callback and not beside the save, because the write that the
  // save sends still needs it.
  SavePlayerData({this, [this] { PlayerService().HandleAppQuit(); }});
}

// Every local save counts the period anew from now. With a period of 30, a save at second 100
// makes the next one due at 130.
void PlayerManager::ArmPeriodicSave() {
  _periodicSaveAt =
      _isLoaded ? std::optional(engine::Time::RealSeconds() + _secondsToSaveLocal) : std::nullopt;
}

void PlayerManager::OnUpdate() {
  // A save put off by loading leaves the due time as it is, so the test passes again each frame.
  // If one is due at 130 and loading ends at 142, it is made then, and with a period of 30 the
  // next is due at 172.
  if (_periodicSaveAt && engine::Time::RealSeconds() >= *_periodicSaveAt) SaveUnlessLoading();
}

// A scene that is half loaded would save half a game, and end an absence that it has not paid for. A save
// that falls due meanwhile comes in the first frame after the loading.
void PlayerManager::SaveUnlessLoading() {
  const bool loading = DependencyManager::Instance && !DependencyManager::Instance->IsFinished();
  // A deleted player is let through, as that save writes a blank player and takes nothing from the
  // scene.
  if (loading && !_playerDataDeleted) return;
  SaveLocalFile();
}

void PlayerManager::PersistInFile() {
  if (_playerFile) PutInPlayerFile(*_playerFile, Player, _startedBlank);
}

// The file keeps the mark until the next save holds what the cloud's answer made of the player.
bool PlayerManager::EndBlankStart() { return std::exchange(_startedBlank, false); }

void PlayerManager::KeepSaveAside(std::string_view reason) {
  const std::string name =
      engine::FreeNameBeside(std::filesystem::path(engine::DataFolder()) / PlayerFileName, "kept").filename();
  engine::SaveFile kept(name);
  // A copy, so the live player keeps the signed-in id while the kept file gets the id that the
  // save was made under.
  PlayerModel own = Player;
  if (!_savedPlayerId.empty()) own.PlayerId = _savedPlayerId;
  // Kept without the blank mark, so if this file is ever loaded as the save, it is judged by its
  // own stamp.
  PutInPlayerFile(kept, own, false);
  if (const std::error_code error = kept.Sync()) {
    // A failure is only logged; the caller goes on to replace the player.
    return LogHelper::LogError(
        engine::Format("The save could not be kept aside before {0}: {1}", reason, error.message()));
  }
  LogHelper::LogWarning(engine::Format("The save was kept as '{0}' before {1}", name, reason));
}

void PlayerManager::ResetLocalFile() {
  // Blanks the file alone; `Player` in memory stays as it was. The missing stamp makes the next
  // start count as a blank one.
  if (_playerFile) PutInPlayerFile(*_playerFile, BlankPlayer("", NeverSaved), false);
  SyncLocalFiles();
}

void PlayerManager::SyncLocalFiles() {
  // With no file open neither event is raised; otherwise each call raises exactly one of the two.
  if (!_playerFile) return;
  if (const std::error_code error = _playerFile->Sync()) {
    OnSavePlayerDataFailed.Raise(error);
    LogHelper::LogError("Failed to save data to storage: " + error.message());
  } else {
    OnPlayerDataSaved.Raise();
  }
}

}  // namespace moonmill
