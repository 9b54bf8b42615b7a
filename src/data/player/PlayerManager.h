#pragma once

#include "core/helpers/GameModeManager.h"
#include "core/startup/Singleton.h"
#include "data/player/CurrencyKeys.h"
#include "data/player/DataUpdateModel.h"
#include "data/player/PlayerEvents.h"
#include "data/player/PlayerModel.h"
#include "data/saving/IPlayerService.h"
#include "engine/platform/SaveFile.h"

namespace moonmill {

class GameplayModifierItemModel;

// The one owner of the player's state, which it keeps for each game mode. A mode left out is the current
// one. Where a mode has no entry, writes do nothing and reads give their default.
class PlayerManager : public Singleton<PlayerManager> {
 public:
  // With the seconds by which the clock moved on.
  static inline engine::Event<int32_t> OnTimeTravelApplied;
  static inline engine::Event<std::string> OnPlayerIdSet;
  // With the records as they were passed in, those that the catalogue lacks included.
  static inline engine::Event<PlayerItemList> OnItemsAdded;
  static inline engine::Event<> OnItemsRemoved;
  // After the local load, and again after the cloud's unless a progress file was loaded.
  static inline engine::Event<> OnPlayerLoaded;
  // Each time the save file could not be written, with why; and each time it was.
  static inline engine::Event<std::error_code> OnSavePlayerDataFailed;
  static inline engine::Event<> OnPlayerDataSaved;

  // The loaders replace it: keep no pointer into it.
  PlayerModel Player;

  PlayerModel& GetPlayerModel() { return Player; }
  std::string GetPlayerId() const { return Player.PlayerId; }
  void SetPlayerId(const std::string& playerId);
  // Null when the mode has no entry. A running event gets its entry on first use.
  PlayerInfoModel* GetPlayerInfoModel(const std::string& gameMode = Mode());
  // Null until loaded.
  PlayerInfoModelMap* GetAllPlayerInfoModels();

  // Counts this start among the player's sessions and days.
  void InitializePlayerInfo();
  bool FirstOpen();
  void SetOldPlayerFlag();
  // Moves the server clock on.
  void AddTimeTravel(int32_t delta);

  // Counters, timers and flags do not stamp `LastSave`.
  int32_t GetCounter(const std::string& key, const std::string& gameMode = Mode(), int32_t defaultValue = 0);
  int64_t GetTimer(const std::string& key, const std::string& gameMode = Mode(), int64_t defaultValue = 0);
  bool GetFlag(const std::string& key, const std::string& gameMode = Mode(), bool defaultValue = false);
  void SetCounter(const std::string& key, int32_t value, const std::string& gameMode = Mode(),
                  bool increment = false);
  void SetTimer(const std::string& key, int64_t value, const std::string& gameMode = Mode(),
                bool increment = false);
  void SetFlag(const std::string& key, bool value, const std::string& gameMode = Mode());
  void DeleteTimer(const std::string& key, const std::string& gameMode = Mode());
  void DeleteFlag(const std::string& key, const std::string& gameMode = Mode());

  // The same on the entry of one event, running or not.
  int32_t GetCounterForSpecificEvent(const std::string& key, const std::string& eventId,
                                     int32_t defaultValue = 0);
  bool GetFlagForSpecificEvent(const std::string& key, const std::string& eventId, bool defaultValue = false);
  void SetCounterForSpecificEvent(const std::string& key, int32_t value, const std::string& eventId,
                                  bool increment = false);
  void SetFlagForSpecificEvent(const std::string& key, bool value, const std::string& eventId);

  // "hard" is always that of the main game. A balance may go below 0: costs ask before they charge.
  int32_t GetCurrencyBalance(const std::string& key, const std::string& gameMode = Mode());
  void ChangeCurrency(const std::string& key, int32_t amount, const std::string& gameMode = Mode(),
                      bool persistInFile = false);

  // Empty when the key is absent.
  std::string GetFromPlayerData(const std::string& key, const std::string& gameMode = Mode());
  void SetPlayerData(const std::string& key, const DataUpdateModel& value,
                     const std::string& gameMode = Mode(), const engine::Callback<bool>& callback = {});
  void SetPlayerData(const DataUpdateMap& data, const std::string& gameMode = Mode(),
                     const engine::Callback<bool>& callback = {});
  void RemovePlayerDataLocal(const std::string& keyToRemove, const std::string& gameMode = Mode(),
                             bool updateFile = false);
  void RemovePlayerDataLocal(const DataUpdateMap& data, const std::string& gameMode = Mode(),
                             bool updateFile = false);

  // The list itself: copy it before granting or consuming while walking it. The other reads give copies.
  PlayerItemList& GetPlayerItems(const std::string& gameMode = Mode());
  PlayerItemList GetPlayerItemsByName(const std::string& itemName, const std::string& gameMode = Mode());
  PlayerItemList GetPlayerItemsByType(const std::string& type, const std::string& gameMode = Mode());
  PlayerItemList GetPlayerItemsByClass(const std::string& className, const std::string& gameMode = Mode());
  std::optional<PlayerItemModel> GetPlayerItemById(const std::string& itemId,
                                                   const std::string& gameMode = Mode());
  int32_t GetItemBalance(const std::string& itemName, const std::string& gameMode = Mode());
  bool HasItem(const std::string& itemName, const std::string& gameMode = Mode());

  // The record is stored without its `Data`.
  void AddItem(const PlayerItemModel& item, const std::string& gameMode = Mode());
  virtual void AddItems(const PlayerItemList& items, const std::string& gameMode, bool persistInFile);
  // Takes each record's amount from the owned record with its `Id`.
  void ConsumeItems(PlayerItemList itemsToConsume, const std::string& gameMode = Mode(),
                    bool persistInFile = false);
  void UpdateItemCustomData(const std::string& itemId, const CustomData& data,
                            const std::string& gameMode = Mode(), bool persistInFile = false);

  // The definitions of the modifier items among the records, once for each unit.
  static std::vector<std::shared_ptr<GameplayModifierItemModel>> GetModifiersItemsFromPlayerItems(
      const PlayerItemList& playerItems);
  // Leaves the modifiers of every owned item applied exactly once for each unit.
  virtual void LoadPlayerItemsModifiers();

  // Reads the save file, or the progress file that a developer asked for, and starts the periodic save.
  virtual void LoadLocalPlayer();
  virtual void LoadServerPlayer(engine::Callback<bool> callback);
  bool IsLoaded() const { return _isLoaded; }
  // Refused after a progress file was loaded.
  void SetPlayerModel(PlayerModel model);
  // The id that the save file held, before the sign-in's.
  const std::string& SavedPlayerId() const { return _savedPlayerId; }
  // Whether this save began blank, its file missing or unreadable, and the cloud has not answered since;
  // the mark is stored with the save, and this ends it.
  bool EndBlankStart();
  // Writes the player as it is to "player.kept-N", before `reason` replaces it.
  void KeepSaveAside(std::string_view reason);
  IPlayerService& PlayerService();

  // The one hook that runs before every save, for as long as its owner lives.
  void SetSaveMethod(engine::Callback<> method) { _saveMethod = std::move(method); }
  // Saves now, and starts the period again.
  void SaveLocalFile();
  // Saves to the file and to the cloud. Before the local load it does nothing and does not call back;
  // after a load has failed or stalled it leaves both as they are, and reports false.
  void SavePlayerData(engine::Callback<bool> callback = {});
  // Deletes the cloud's copy; every later save of this run writes a blank player.
  void DeletePlayerData(engine::Callback<> callback = {});

  // For developers: writes a snapshot, or quits so that the next start loads one.
  void GenerateProgressFile(const std::string& fileName);
  void LoadProgressFile(const std::string& fileName);

 protected:
  static std::string Mode() { return GameModeManager::CurrentGameMode(); }

  void OnEnable() override;
  void OnDisable() override;
  void OnPause(bool paused) override;
  void OnQuit() override;
  void OnUpdate() override;
  virtual void GameModeChanged(const std::string& newGameMode);

 private:
  PlayerInfoModel* FindEntry(const std::string& key);
  PlayerItemList GetPlayerItemsBy(std::string PlayerItemModel::* field, const std::string& value,
                                  const std::string& gameMode);
  void Stamp();
  // Puts the state into the open save file, without writing that to storage.
  void PersistInFile();
  void LoadLocalFile(const std::string& customFileName);
  void LoadLocalFileInternal();
  void LoadLocalFileFromJson(const std::string& json);
  void ArmPeriodicSave();
  void SaveUnlessLoading();
  void ResetLocalFile();
  void SyncLocalFiles();

  std::optional<engine::SaveFile> _playerFile;
  engine::Callback<> _saveMethod;
  std::unique_ptr<IPlayerService> _playerService;
  bool _playerDataDeleted = false;
  bool _startedBlank = false;
  std::string _savedPlayerId;
  bool _isLoaded = false;
  // The progress file that this start loaded, if any.
  std::string _customFilePath;
  float _secondsToSaveLocal = 0;
  // In real seconds: game time falls behind them when frames are slow.
  std::optional<double> _periodicSaveAt;

  // What `GetPlayerItems` gives for a mode without an entry.
  PlayerItemList _noItems;
};

}  // namespace moonmill
