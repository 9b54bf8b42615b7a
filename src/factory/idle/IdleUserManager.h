#pragma once

#include "core/helpers/Constants.h"
#include "core/startup/LoadableSingleton.h"
#include "factory/idle/IdleUserModel.h"

namespace moonmill {

struct DataUpdateModel;
struct GeneratorItemModel;

// Owns the idle state and keeps it in the player store as one document.
class IdleUserManager : public LoadableSingleton<IdleUserManager> {
 public:
  static inline engine::Event<> OnIdleUserSaved;

  void StartLoading() override;

  IdleUserModel& GetUser() { return _userModel; }
  auto& GetAllGeneratorsFromUser() { return _userModel.Generators; }
  // A configured generator gets its entry when first asked for, once the generators have loaded. Otherwise
  // null.
  virtual std::shared_ptr<GeneratorUserModel> GetGeneratorFromUser(const std::string& generatorName);
  virtual void SoftResetGenerators();

  // Changes the player store in memory; that writes the file in its own time.
  void PersistUser(bool sendEvent = true);
  // Adds the idle state to the updates, and stamps "LastIdle".
  virtual void SetData(engine::OrderedMap<std::string, DataUpdateModel>& data);
  // Moves "LastIdle", the latest moment for which an absence has been paid, on to now. It never goes back,
  // so a clock moved back and forth pays each stretch of real time away once. Returns the stamp.
  int64_t StampLastIdle();
  // "LastIdle" before any save of this load could stamp it; 0 for a new player.
  int64_t LastIdleAtLoad() const { return _lastIdleAtLoad; }

  SavedStatModel GetSavedStat(const std::string& savedStatName,
                              const std::string& gameMode = GameModeConstants::NONE);
  // With `increment` the lifetime values grow too; without, they only keep up with this run's.
  void UpdateSavedStat(const std::string& savedStatName, double delta, bool increment);
  void ResetGameSavedStat(const std::string& savedStatName);
  void SoftResetStats();

  // A null value when the "game" document has none under that key.
  engine::Value GetCustomDataValue(const std::string& key) const { return _gameModel.CustomData.GetOr(key); }

 protected:
  virtual void CreateInitialIdleUser();

 private:
  std::optional<IdleUserModel> ReadStoredUser(const std::string& gameMode) const;
  static void ResetGenerator(GeneratorUserModel& state, const GeneratorItemModel& config);

  IdleUserModel _userModel;
  IdleGameModel _gameModel;
  std::string _idleUserKey;
  int64_t _lastIdleAtLoad = 0;
};

}  // namespace moonmill
