#pragma once

#include "core/analytics/IAnalyticsService.h"
#include "core/modifiers/GameplayModifierModel.h"
#include "core/startup/LoadableSingleton.h"

namespace moonmill {

struct DataUpdateModel;

// The document "soft_reset".
struct SoftResetModel {
  // Each reset puts one more of them in force. Tagged "SoftReset".
  GameplayModifierList SoftResetEffects;
  engine::OrderedMap<std::string, engine::Value> CustomData;
  // Loaded after a reset, unless empty.
  std::string SceneName;

  void Fields(engine::Archive& archive);
};

// Ends the run: empties the factory and the wallet, and keeps everything else that the player has.
class SoftResetManager : public LoadableSingleton<SoftResetManager> {
 public:
  // A player flag: a reset is owed, and the next load makes it if this run does not.
  static constexpr const char* PENDING_FLAG = "SoftResetPending";

  static inline engine::Event<> OnSoftReset;

  void StartLoading() override;

  virtual void SoftReset(bool changeScene = true);
  // Null beyond the configured effects.
  std::shared_ptr<GameplayModifierModel> GetResetRewards(int modifierIndex) const;
  const auto& GetSoftResetCustomData() const { return _softResetModel.CustomData; }

 protected:
  virtual void ApplySoftResetEffects();
  virtual void TrackEvent(AnalyticsParameters data);
  virtual void SetDataToUpdate(engine::OrderedMap<std::string, DataUpdateModel>& dataToUpdate);

 private:
  SoftResetModel _softResetModel;
};

}  // namespace moonmill
