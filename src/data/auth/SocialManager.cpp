/*
 * Asks the device's game service to authenticate the local user, keeps the answer in
 * `_authenticated`, and only then ends the loading step.
 */
#include "data/auth/SocialManager.h"

#include "engine/scene/System.h"
#include "services/cloud/SocialPlatform.h"

namespace moonmill {

void SocialManager::StartLoading() {
  engine::Use<services::SocialPlatform>().AuthenticateLocalUser().Then(this,
                                                                       &SocialManager::FinishAuthenticate);
}

void SocialManager::FinishAuthenticate(bool success) {
  _authenticated = success;
  // Passes true even after a refused sign-in, so `_authenticated` is where a refusal can be seen.
  FinishedLoading(true);
}

}  // namespace moonmill
