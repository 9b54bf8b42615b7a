/*
 * Maps the saved idle state and the game's settings to an archive, one string key for each field.
 * IdleUserModel is the root of the saved state and holds the generator and statistic records in
 * maps by name, while IdleGameModel goes through an archive on its own. The keys are part of the
 * stored format, so renaming one cuts it off from data already written.
 */
#include "factory/idle/IdleUserModel.h"

namespace moonmill {

void GeneratorUserModel::Fields(engine::Archive& archive) {
  archive("Amount", Amount);
  archive("ProductionTime", ProductionTime);
  archive("Generated", Generated);
  archive("WaitForGeneration", WaitForGeneration);
  archive("WaitForCollection", WaitForCollection);
  archive("GenerationState", GenerationState);
  archive("CollectingState", CollectingState);
  archive("Data", Data);
}

void SavedStatModel::Fields(engine::Archive& archive) {
  archive("Game", Game);
  archive("Life", Life);
  archive("LifeMax", LifeMax);
  archive("All", All);
  archive("AllMax", AllMax);
}

void IdleUserModel::Fields(engine::Archive& archive) {
  archive("Generators", Generators);
  archive("Resources", Resources);
  archive("SavedStats", SavedStats);
}

void IdleGameModel::Fields(engine::Archive& archive) {
  archive("StartingBalance", StartingBalance);
  archive("MinOfflineTime", MinOfflineTime);
  archive("CustomData", CustomData);
}

}  // namespace moonmill
