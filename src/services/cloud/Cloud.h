#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "engine/serial/Value.h"
#include "services/cloud/CloudResult.h"

namespace services {

enum class DependencyStatus { Available, UnavailableOther };

struct CloudUser {
  std::string Id;
  std::string DisplayName;
};

// An account with some other service, which can stand for a cloud user.
struct Credential {
  std::string Provider;
  std::string Account;
};

struct DocumentQuery {
  std::string Collection;
  // With a field, only the documents in which it holds a number below `Limit`.
  std::optional<std::string> LessThanField;
  double Limit = 0;
};

using RemoteValues = engine::OrderedMap<std::string, std::string>;

// The game's back end. Every call answers exactly once, on a later frame.
class Cloud {
 public:
  virtual ~Cloud() = default;

  // Whether the client can be used at all, which does not depend on the network.
  virtual engine::Reply<DependencyStatus> CheckDependencies() = 0;
  // Cancels the calls under way, and all later ones.
  virtual void Dispose() = 0;

  // The user who last signed in on this device, or a new one.
  virtual CloudReply<CloudUser> SignInAnonymously() = 0;
  // The user to whom the credential is linked, or a new one.
  virtual CloudReply<CloudUser> SignInWithCredential(const Credential& credential) = 0;
  virtual CloudReply<CloudUser> LinkWithCredential(const Credential& credential) = 0;
  virtual CloudReply<CloudUser> Unlink(const std::string& provider) = 0;
  // Stands for this installation of the game. It is a secret: never log it.
  virtual CloudReply<std::string> GetInstallationToken() = 0;

  // Completes with nothing when there is no such document.
  virtual CloudReply<std::optional<engine::Value>> GetDocument(const std::string& collection,
                                                               const std::string& id) = 0;
  virtual CloudReply<> SetDocument(const std::string& collection, const std::string& id,
                                   const engine::Value& fields) = 0;
  virtual CloudReply<> DeleteDocument(const std::string& collection, const std::string& id) = 0;
  virtual CloudReply<std::vector<engine::Value>> Query(const DocumentQuery& query) = 0;

  // Fetched values are never cached, and become `RemoteConfig` only once activated.
  virtual CloudReply<> FetchRemoteConfig() = 0;
  virtual engine::Reply<> ActivateRemoteConfig() = 0;
  virtual const RemoteValues& RemoteConfig() const = 0;

  // `progress` hears the bytes transferred and the total.
  virtual CloudReply<> Download(const std::string& url, const std::filesystem::path& target,
                                engine::Callback<int64_t, int64_t> progress) = 0;

  virtual CloudReply<engine::Value> CallFunction(const std::string& name, const engine::Value& data) = 0;
};

}  // namespace services
