/*
 * Chooses one of three condition lists by how often the rating request has been shown, so a count
 * of 1 tests the second list. With any count outside 0 to 2 the check fails, whatever the lists
 * hold.
 */
#include "shell/rating/RateUsPrereq.h"

#include "core/prerequisites/PrerequisiteHelper.h"
#include "shell/rating/GlimmetRateUsManager.h"

namespace moonmill {

void RateUsPrereq::Fields(engine::Archive& archive) {
  archive("FirstShowPrereqs", FirstShowPrereqs);
  archive("SecondShowPrereqs", SecondShowPrereqs);
  archive("ThirdShowPrereqs", ThirdShowPrereqs);
}

bool RateUsPrereq::Check() const {
  switch (GlimmetRateUsManager::TimesShowed()) {
    case 0:
      return PrerequisiteHelper::CheckPrerequisites(FirstShowPrereqs);
    case 1:
      return PrerequisiteHelper::CheckPrerequisites(SecondShowPrereqs);
    case 2:
      return PrerequisiteHelper::CheckPrerequisites(ThirdShowPrereqs);
    default:
      return false;
  }
}

}  // namespace moonmill
