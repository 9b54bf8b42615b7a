#pragma once

#include <map>

#include "engine/scene/System.h"
#include "services/cloud/LocalAccounts.h"

namespace services {

// A cloud that lives in one folder; docs/cloud.md says what is in it. A call does its work at once, so
// that a save sent just before a pause is stored, and only the answer comes later.
class LocalCloud : public Cloud, public engine::System {
 public:
  static constexpr std::string_view StorageUrl = "storage://moonmill";
  // How long a stalled call waits before it fails.
  static constexpr double GiveUpSeconds = 8;

  // `firstRemoteConfig` is the JSON text that remote-config.json starts out with.
  LocalCloud(std::filesystem::path folder, std::string firstRemoteConfig);

  // Delays the answers of later calls.
  void SetLatency(double seconds) { _latency = seconds; }

  engine::Reply<DependencyStatus> CheckDependencies() override;
  void Dispose() override;

  CloudReply<CloudUser> SignInAnonymously() override;
  CloudReply<CloudUser> SignInWithCredential(const Credential& credential) override;
  CloudReply<CloudUser> LinkWithCredential(const Credential& credential) override;
  CloudReply<CloudUser> Unlink(const std::string& provider) override;
  CloudReply<std::string> GetInstallationToken() override;

  CloudReply<std::optional<engine::Value>> GetDocument(const std::string& collection,
                                                       const std::string& id) override;
  CloudReply<> SetDocument(const std::string& collection, const std::string& id,
                           const engine::Value& fields) override;
  CloudReply<> DeleteDocument(const std::string& collection, const std::string& id) override;
  CloudReply<std::vector<engine::Value>> Query(const DocumentQuery& query) override;

  CloudReply<> FetchRemoteConfig() override;
  engine::Reply<> ActivateRemoteConfig() override;
  const RemoteValues& RemoteConfig() const override { return _activeConfig; }

  CloudReply<> Download(const std::string& url, const std::filesystem::path& target,
                        engine::Callback<int64_t, int64_t> progress) override;

  CloudReply<engine::Value> CallFunction(const std::string& name, const engine::Value& data) override;

  bool Busy() const override { return !_underWay.empty(); }

 private:
  template <class T = engine::Nothing, class Work>
  CloudReply<T> Call(Work work);
  CallOutcome Attempt(const std::function<void()>& work) const;
  std::optional<engine::Value> ReadDocument(const std::string& collection, const std::string& id);

  std::filesystem::path _folder;
  std::string _firstRemoteConfig;
  CloudDatabase _database;
  LocalAccounts _accounts{_database};
  RemoteValues _fetchedConfig;
  RemoteValues _activeConfig;
  // What cancels each unanswered call, by the call's number.
  std::map<int64_t, std::function<void()>> _underWay;
  int64_t _callsMade = 0;
  double _latency = 0;
  bool _disposed = false;
};

}  // namespace services
