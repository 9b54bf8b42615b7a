#pragma once

#include "core/prerequisites/ComparisonHelper.h"
#include "core/prerequisites/IPrerequisite.h"

// Conditions on what the features know.
namespace moonmill {

// Compares the statistic "level": its best ever with `CheckMax`, else that of this game.
class IdleLevelPrereq : public IPrerequisite {
 public:
  int Level = 0;
  std::string Comparison = ComparisonConstants::EQ;
  bool CheckMax = true;

  void Fields(engine::Archive& archive) override {
    archive("Level", Level);
    archive("Comparison", Comparison);
    archive("CheckMax", CheckMax);
  }
  bool Check() const override;
};

// An unknown tutorial fails either way.
class TutorialFinishedPrereq : public IPrerequisite {
 public:
  std::string TutorialId;
  bool IsFinised = true;

  void Fields(engine::Archive& archive) override {
    archive("TutorialId", TutorialId);
    archive("IsFinised", IsFinised);
  }
  bool Check() const override;
};

class IsInMapPrereq : public IPrerequisite {
 public:
  bool MapEnabled = false;

  void Fields(engine::Archive& archive) override { archive("MapEnabled", MapEnabled); }
  bool Check() const override;
};

class PockleUnlockedPrereq : public IPrerequisite {
 public:
  std::string PockleId;
  bool Value = false;

  void Fields(engine::Archive& archive) override {
    archive("PockleId", PockleId);
    archive("Value", Value);
  }
  bool Check() const override;
};

}  // namespace moonmill
