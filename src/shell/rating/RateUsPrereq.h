#pragma once

#include "core/prerequisites/IPrerequisite.h"

namespace moonmill {

// Gives each of the first three showings its own conditions, and refuses a fourth.
class RateUsPrereq : public IPrerequisite {
 public:
  PrerequisiteList FirstShowPrereqs;
  PrerequisiteList SecondShowPrereqs;
  PrerequisiteList ThirdShowPrereqs;

  void Fields(engine::Archive& archive) override;
  bool Check() const override;
};

}  // namespace moonmill
