#pragma once

#include "data/auth/IAuthenticationService.h"
#include "services/cloud/Cloud.h"

namespace moonmill {

// A sign-in races a time-out and ends once, always with true: with a player id if the answer came first,
// and offline without one otherwise.
class FirebaseAuthenticationService : public IAuthenticationService {
 public:
  void RegisterWithDeviceId(engine::Callback<bool> callback) override;
  // These two fall back on the anonymous sign-in.
  void RegisterWithGameCenter(engine::Callback<bool> callback) override;
  void RegisterWithCredential(const services::Credential& credential, engine::Callback<bool> callback);

  void LinkWithCredential(const services::Credential& credential, engine::Callback<bool> callback);
  void Unlink(const std::string& provider, engine::Callback<bool> callback);

 private:
  void SetTimeOut(engine::Callback<bool> callback);
  void FinishRegister(const services::CloudUser& user, const engine::Callback<bool>& callback);

  // The current attempt has ended.
  bool _inited = false;
};

}  // namespace moonmill
