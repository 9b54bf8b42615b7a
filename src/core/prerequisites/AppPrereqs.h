#pragma once

#include "core/prerequisites/ComparisonHelper.h"
#include "core/prerequisites/IPrerequisite.h"

// Conditions on the running app.
namespace moonmill {

// The date is the left side: "lt" passes once it is past. An unreadable date never passes.
class TimePrereq : public IPrerequisite {
 public:
  std::string Date;
  std::string Comparison = ComparisonConstants::EQ;

  void Fields(engine::Archive& archive) override {
    archive("Date", Date);
    archive("Comparison", Comparison);
  }
  bool Check() const override;
};

class GameModePrereq : public IPrerequisite {
 public:
  std::string GameMode;
  std::string Comparison = ComparisonConstants::EQ;

  void Fields(engine::Archive& archive) override {
    archive("GameMode", GameMode);
    archive("Comparison", Comparison);
  }
  bool Check() const override;
};

class LastSceneLoadedPrereq : public IPrerequisite {
 public:
  std::string SceneName;
  std::string Comparison = ComparisonConstants::EQ;

  void Fields(engine::Archive& archive) override {
    archive("SceneName", SceneName);
    archive("Comparison", Comparison);
  }
  bool Check() const override;
};

// A missing member fails.
class OrPrereq : public IPrerequisite {
 public:
  std::shared_ptr<IPrerequisite> FirstPrereq;
  std::shared_ptr<IPrerequisite> SecondPrereq;

  void Fields(engine::Archive& archive) override {
    archive("FirstPrereq", FirstPrereq);
    archive("SecondPrereq", SecondPrereq);
  }
  bool Check() const override;
};

}  // namespace moonmill
