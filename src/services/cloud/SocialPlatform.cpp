/*
 * Works out whether a user is signed in, and with which credential, from the trimmed text of one
 * account file. The file is read again on each call, so an edit to it counts from the next call
 * on.
 */
#include "services/cloud/SocialPlatform.h"

#include "engine/platform/Files.h"
#include "engine/text/Strings.h"

namespace services {

engine::Reply<bool> LocalSocialPlatform::AuthenticateLocalUser() {
  return engine::Reply<bool>::Of(!Account().empty());
}

CloudReply<Credential> LocalSocialPlatform::GetCredential() {
  const std::string account = Account();
  if (account.empty()) {
    return CloudReply<Credential>::Of(
        {{CallStatus::Faulted, CloudErrorCode::Unauthenticated, "No account is signed in"}});
  }
  return CloudReply<Credential>::Of({{}, {"game-service", account}});
}

std::string LocalSocialPlatform::Account() const {
  return engine::Trim(engine::ReadFile(_accountFile).Bytes);
}

}  // namespace services
