#pragma once

#include "engine/serial/Archive.h"

namespace moonmill {

struct GeneratorsStates {
  enum class StatesGeneration { IDLE, GENERATING };
  enum class StatesCollection { EMPTY, WAITING_COLLECTION, COLLECTING };
};

// What the player has of one generator.
struct GeneratorUserModel {
  int Amount = 0;
  // Seconds into the running cycle.
  double ProductionTime = 0;
  // Made by the generic tick and not collected yet.
  double Generated = 0;
  bool WaitForGeneration = false;
  // False is what the game calls automated.
  bool WaitForCollection = false;
  GeneratorsStates::StatesGeneration GenerationState = GeneratorsStates::StatesGeneration::IDLE;
  GeneratorsStates::StatesCollection CollectingState = GeneratorsStates::StatesCollection::EMPTY;
  std::optional<engine::OrderedMap<std::string, engine::Value>> Data;

  void Fields(engine::Archive& archive);
};

struct SavedStatModel {
  // In this run; a soft reset clears it.
  double Game = 0;
  double Life = 0;
  double LifeMax = 0;
  double All = 0;
  double AllMax = 0;

  void Fields(engine::Archive& archive);
};

// The saved idle state.
struct IdleUserModel {
  engine::OrderedMap<std::string, std::shared_ptr<GeneratorUserModel>> Generators;
  engine::OrderedMap<std::string, double> Resources;
  engine::OrderedMap<std::string, SavedStatModel> SavedStats;

  void Fields(engine::Archive& archive);
};

// The document "game".
struct IdleGameModel {
  int StartingBalance = 0;
  // Seconds away before the generic tick catches up.
  int MinOfflineTime = 0;
  engine::OrderedMap<std::string, engine::Value> CustomData;

  void Fields(engine::Archive& archive);
};

}  // namespace moonmill
