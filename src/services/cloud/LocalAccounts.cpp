/*
 * Keeps accounts as two JSON documents in the cloud database, and the signed-in user in `_user`.
 * Signing in sets `_user`; linking and unlinking need it and throw without it. Changes to the
 * links are made on a parsed copy, which is written back whole.
 */
#include "services/cloud/LocalAccounts.h"

#include "engine/math/Random.h"

namespace services {
namespace {

// Two documents: the id of this device's user, and {"provider:account": "user id"}.
constexpr const char* AccountsCollection = "accounts";
constexpr const char* DeviceUserDocument = "device";
constexpr const char* LinksDocument = "links";

// The alphabet has 32 characters, without I, O, 0 and 1, which are easily confused. As 32 is a
// power of two, the remainder of evenly spread bits favours no character.
std::string NewUserId() {
  constexpr std::string_view alphabet = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
  std::string id(20, ' ');
  for (char& letter : id) letter = alphabet[engine::Chance().Bits() % alphabet.size()];
  return id;
}

std::string LinkKey(const Credential& credential) {
  if (credential.Provider.empty() || credential.Account.empty()) {
    throw CloudError(CloudErrorCode::InvalidArgument, "The credential is incomplete");
  }
  return credential.Provider + ":" + credential.Account;
}

}  // namespace

CloudUser LocalAccounts::SignInAnonymously() {
  const std::optional<std::string> known = _database.Get(AccountsCollection, DeviceUserDocument);
  if (!known) return SignInAs({NewUserId(), ""});
  // Only the id is stored, so a returning user has an empty display name.
  return _user.emplace(engine::ParseJson(*known).AsText(), "");
}

CloudUser LocalAccounts::SignIn(const Credential& credential) {
  const std::string linked = Links().Get(LinkKey(credential)).ToText();
  // An unlinked credential gets a new user, not the current one. This must come before `Link`,
  // which links to whoever is signed in.
  SignInAs({linked.empty() ? NewUserId() : linked, credential.Account});
  return linked.empty() ? Link(credential) : SignedInUser();
}

CloudUser LocalAccounts::Link(const Credential& credential) {
  engine::Value links = Links();
  engine::Value& linked = links[LinkKey(credential)];
  // Throwing here leaves the stored links as they were, since only the copy has changed.
  if (!linked.IsNull()) throw CloudError(CloudErrorCode::AlreadyExists, "The credential is already in use");
  linked = SignedInUser().Id;
  _database.Set(AccountsCollection, LinksDocument, engine::WriteJson(links));
  return SignedInUser();
}

CloudUser LocalAccounts::Unlink(const std::string& provider) {
  const CloudUser& user = SignedInUser();
  engine::Value links = Links();
  const size_t removed = std::erase_if(links.Members(), [&](const engine::Value::Member& link) {
    // The colon keeps "mail" from matching "mailbox:7", and the id check spares the links of other
    // users.
    return link.Key.starts_with(provider + ":") && link.Item.ToText() == user.Id;
  });
  if (removed == 0) throw CloudError(CloudErrorCode::NotFound, "The user is not linked to " + provider);
  _database.Set(AccountsCollection, LinksDocument, engine::WriteJson(links));
  return user;
}

const CloudUser& LocalAccounts::SignedInUser() const {
  if (!_user) throw CloudError(CloudErrorCode::Unauthenticated, "No user is signed in");
  return *_user;
}

CloudUser LocalAccounts::SignInAs(CloudUser user) {
  // Stored first, so if the write throws, the previous user stays signed in.
  _database.Set(AccountsCollection, DeviceUserDocument, engine::WriteJson(user.Id));
  return _user.emplace(std::move(user));
}

engine::Value LocalAccounts::Links() {
  return engine::ParseJson(_database.Get(AccountsCollection, LinksDocument).value_or("{}"));
}

}  // namespace services
