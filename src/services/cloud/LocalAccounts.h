#pragma once

#include "services/cloud/Cloud.h"
#include "services/cloud/CloudDatabase.h"

namespace services {

// The local cloud's users and their credentials. Every operation throws `CloudError` when it fails.
class LocalAccounts {
 public:
  explicit LocalAccounts(CloudDatabase& database) : _database(database) {}

  CloudUser SignInAnonymously();
  CloudUser SignIn(const Credential& credential);
  CloudUser Link(const Credential& credential);
  CloudUser Unlink(const std::string& provider);

 private:
  const CloudUser& SignedInUser() const;
  CloudUser SignInAs(CloudUser user);
  engine::Value Links();

  CloudDatabase& _database;
  std::optional<CloudUser> _user;
};

}  // namespace services
