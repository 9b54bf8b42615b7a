#pragma once

#include "core/startup/LoadableSingleton.h"
#include "data/auth/IAuthenticationService.h"

namespace moonmill {

// Signs in to the cloud, which gives the player store its player id.
class AuthenticationManager : public LoadableSingleton<AuthenticationManager> {
 public:
  void StartLoading() override;
  IAuthenticationService& AuthenticationService();

 private:
  void RegisterSuccess(bool success);

  std::unique_ptr<IAuthenticationService> _authenticationService;
};

}  // namespace moonmill
