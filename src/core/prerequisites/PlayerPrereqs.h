#pragma once

#include "core/helpers/Constants.h"
#include "core/prerequisites/ComparisonHelper.h"
#include "core/prerequisites/IPrerequisite.h"

// Conditions on the player store. The stored value is the left side of the comparison, and the game mode
// "None" means the one that is current at each check.
namespace moonmill {

class CounterPrereq : public IPrerequisite {
 public:
  std::string Key;
  int Amount = 0;
  std::string Comparison = ComparisonConstants::EQ;
  std::string GameMode = GameModeConstants::NONE;

  void Fields(engine::Archive& archive) override {
    archive("Key", Key);
    archive("Amount", Amount);
    archive("Comparison", Comparison);
    archive("GameMode", GameMode);
  }
  bool Check() const override;
};

class CurrencyPrereq : public IPrerequisite {
 public:
  std::string Currency;
  int Amount = 0;
  std::string Comparison = ComparisonConstants::EQ;
  std::string GameMode = GameModeConstants::NONE;

  void Fields(engine::Archive& archive) override {
    archive("Currency", Currency);
    archive("Amount", Amount);
    archive("Comparison", Comparison);
    archive("GameMode", GameMode);
  }
  bool Check() const override;
};

class FlagPrereq : public IPrerequisite {
 public:
  std::string Key;
  bool Value = false;
  std::string GameMode = GameModeConstants::NONE;
  std::string Comparison = ComparisonConstants::EQ;

  void Fields(engine::Archive& archive) override {
    archive("Key", Key);
    archive("Value", Value);
    archive("GameMode", GameMode);
    archive("Comparison", Comparison);
  }
  bool Check() const override;
};

// Compares the seconds since a timer was set; one never set counts from 1970.
class TimerPrereq : public IPrerequisite {
 public:
  std::string Key;
  int Amount = 0;
  std::string Comparison = ComparisonConstants::EQ;
  std::string GameMode = GameModeConstants::NONE;

  void Fields(engine::Archive& archive) override {
    archive("Key", Key);
    archive("Amount", Amount);
    archive("Comparison", Comparison);
    archive("GameMode", GameMode);
  }
  bool Check() const override;
};

// The first timer is at or after the second.
class EventOrderPrereq : public IPrerequisite {
 public:
  std::string FirstEventKey;
  std::string SecondEventKey;
  std::string GameMode = GameModeConstants::NONE;

  void Fields(engine::Archive& archive) override {
    archive("FirstEventKey", FirstEventKey);
    archive("SecondEventKey", SecondEventKey);
    archive("GameMode", GameMode);
  }
  bool Check() const override;
};

class ProgressionLevelPrereq : public IPrerequisite {
 public:
  int Level = 0;
  std::string Comparison = ComparisonConstants::GT;

  void Fields(engine::Archive& archive) override {
    archive("Level", Level);
    archive("Comparison", Comparison);
  }
  bool Check() const override;
};

// At least so many seconds have passed since the player was last asked for a rating.
class RateShownCooldownPrereq : public IPrerequisite {
 public:
  int TimeSinceLastLastPopup = 0;

  void Fields(engine::Archive& archive) override {
    archive("TimeSinceLastLastPopup", TimeSinceLastLastPopup);
  }
  bool Check() const override;
};

}  // namespace moonmill
