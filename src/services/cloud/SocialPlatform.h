#pragma once

#include "services/cloud/Cloud.h"

namespace services {

// The device's own game service, to which its user may be signed in.
class SocialPlatform {
 public:
  virtual ~SocialPlatform() = default;

  virtual engine::Reply<bool> AuthenticateLocalUser() = 0;
  virtual CloudReply<Credential> GetCredential() = 0;
};

// A desktop has no such service, so the user is signed in only if a file holds the name of an account.
class LocalSocialPlatform : public SocialPlatform {
 public:
  explicit LocalSocialPlatform(std::filesystem::path accountFile) : _accountFile(std::move(accountFile)) {}

  engine::Reply<bool> AuthenticateLocalUser() override;
  CloudReply<Credential> GetCredential() override;

 private:
  std::string Account() const;

  std::filesystem::path _accountFile;
};

}  // namespace services
