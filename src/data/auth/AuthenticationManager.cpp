/*
 * Runs the sign-in step of loading: it picks Game Center when the social login is there, the
 * device id otherwise, and passes the outcome on to FinishedLoading. The service is made on first
 * use and kept.
 */
#include "data/auth/AuthenticationManager.h"

#include "core/helpers/LogHelper.h"
#include "data/auth/FirebaseAuthenticationService.h"
#include "data/auth/SocialManager.h"
#include "engine/text/Strings.h"

namespace moonmill {

void AuthenticationManager::StartLoading() {
  LogHelper::LogSdk("Authenticating Player...");
  const engine::Callback<bool> finish{this, &AuthenticationManager::RegisterSuccess};
  // Tested only at this moment: a SocialManager that is absent or not yet authenticated leads to
  // the device id.
  if (SocialManager::Instance && SocialManager::Instance->Authenticated()) {
    AuthenticationService().RegisterWithGameCenter(finish);
  } else {
    AuthenticationService().RegisterWithDeviceId(finish);
  }
}

IAuthenticationService& AuthenticationManager::AuthenticationService() {
  if (!_authenticationService) _authenticationService = std::make_unique<FirebaseAuthenticationService>();
  return *_authenticationService;
}

void AuthenticationManager::RegisterSuccess(bool success) {
  LogHelper::LogSdk(engine::Format("Authenticating {0}", success));
  FinishedLoading(success);
}

}  // namespace moonmill
