/*
 * Acts as the cloud within the process, on a database and files in one folder. A public method
 * hands its work to `Call`, which runs it at once through `Attempt` and posts the outcome for
 * later delivery. Errors thrown by the work become faulted outcomes there. `_underWay` holds the
 * calls not yet answered, and `Dispose` cancels those and makes later calls end as canceled.
 */
#include "services/cloud/LocalCloud.h"

#include <fmt/format.h>

#include "engine/base/Log.h"
#include "engine/platform/Desktop.h"
#include "engine/platform/Files.h"
#include "engine/time/Time.h"
#include "services/ServiceMode.h"

namespace services {
namespace {

const CallOutcome CanceledCall{CallStatus::Canceled, CloudErrorCode::None, ""};

// Runs before the work, so a call that is made to fail by the service mode changes no data.
void ThrowUnlessReachable() {
  switch (ModeOf(Service::Cloud)) {
    case ServiceMode::Ok:
      return;
    case ServiceMode::Fail:
      throw CloudError(CloudErrorCode::Internal, "The cloud failed to handle the call");
    case ServiceMode::Stall:
      // `Call` recognises this code and holds the answer back for `GiveUpSeconds`.
      throw CloudError(CloudErrorCode::DeadlineExceeded, "The cloud did not answer in time");
    case ServiceMode::Offline:
      throw CloudError(CloudErrorCode::Unavailable, "The cloud cannot be reached");
  }
}

std::string ReadCloudFile(const std::filesystem::path& path) {
  engine::FileRead file = engine::ReadFile(path);
  // Names only the file, not the folder it lies in.
  if (!file.Ok()) throw CloudError(CloudErrorCode::NotFound, "Cannot read " + path.filename().string());
  return std::move(file.Bytes);
}

void WriteCloudFile(const std::filesystem::path& path, std::string_view bytes) {
  if (const std::error_code error = engine::WriteFile(path, bytes)) {
    throw CloudError(CloudErrorCode::Internal, error.message());
  }
}

bool MatchesQuery(const engine::Value& document, const DocumentQuery& query) {
  if (!query.LessThanField) return true;
  const engine::Value& field = document.Get(*query.LessThanField);
  // A field that is absent or not a number does not match. With a limit of 10, 9.5 matches and 10
  // does not.
  return field.IsNumber() && field.AsDouble() < query.Limit;
}

}  // namespace

// The database path uses the member, as the parameter has been moved from. This needs `_folder` to
// be declared before `_database`.
LocalCloud::LocalCloud(std::filesystem::path folder, std::string firstRemoteConfig)
    : _folder(std::move(folder)),
      _firstRemoteConfig(std::move(firstRemoteConfig)),
      _database(_folder / "documents.db") {}

template <class T, class Work>
CloudReply<T> LocalCloud::Call(Work work) {
  T answer{};
  // The work is done before `Call` returns, so the public methods can capture their arguments by
  // reference. If it throws, `answer` keeps its default value.
  const CallOutcome outcome = Attempt([&] {
    // Work that returns nothing has no result to assign, and the answer stays the default
    // `Nothing`.
    if constexpr (std::is_void_v<decltype(work())>) {
      work();
    } else {
      answer = work();
    }
  });
  const CloudReply<T> reply;
  const int64_t number = ++_callsMade;
  _underWay[number] = [reply] { reply.Send({CanceledCall}); };
  const auto deliver = [this, number, reply, result = CloudResult<T>{outcome, std::move(answer)}] {
    // The entry's removal decides who answers: if `Dispose` has already taken it, `erase` returns
    // 0 and the result is dropped, so the caller does not hear twice.
    if (_underWay.erase(number) > 0) reply.Deliver(result);
  };
  engine::Post({this, deliver}, outcome.Code == CloudErrorCode::DeadlineExceeded ? GiveUpSeconds : _latency);
  return reply;
}

CallOutcome LocalCloud::Attempt(const std::function<void()>& work) const {
  // Checked before any work, because the database opens on use and a late call could open it again
  // after `Dispose`.
  if (_disposed) return CanceledCall;
  try {
    ThrowUnlessReachable();
    work();
    return {};
  } catch (const CloudError& error) {
    return {CallStatus::Faulted, error.Code, error.what()};
  } catch (const engine::ReadError& error) {
    // Text that cannot be parsed is reported as an internal error. Exceptions of other types pass
    // through to the caller.
    return {CallStatus::Faulted, CloudErrorCode::Internal, error.what()};
  }
}

engine::Reply<DependencyStatus> LocalCloud::CheckDependencies() {
  // Does not go through `Call`, so the service mode has no effect on it.
  return engine::Reply<DependencyStatus>::Of(_disposed ? DependencyStatus::UnavailableOther
                                                       : DependencyStatus::Available);
}

void LocalCloud::Dispose() {
  // Set first, so that a new call made in response to a cancellation is canceled too.
  _disposed = true;
  _database.Close();
  // The map is emptied before the first cancellation runs, so the loop walks its own copy and
  // deliveries already posted find no entry.
  for (const auto& [number, cancel] : std::exchange(_underWay, {})) cancel();
}

CloudReply<CloudUser> LocalCloud::SignInAnonymously() {
  return Call<CloudUser>([&] { return _accounts.SignInAnonymously(); });
}

CloudReply<std::string> LocalCloud::GetInstallationToken() {
  return Call<std::string>([] { return "installation-" + engine::Desktop::DeviceId(); });
}

CloudReply<CloudUser> LocalCloud::SignInWithCredential(const Credential& credential) {
  return Call<CloudUser>([&] { return _accounts.SignIn(credential); });
}

CloudReply<CloudUser> LocalCloud::LinkWithCredential(const Credential& credential) {
  return Call<CloudUser>([&] { return _accounts.Link(credential); });
}

CloudReply<CloudUser> LocalCloud::Unlink(const std::string& provider) {
  return Call<CloudUser>([&] { return _accounts.Unlink(provider); });
}

CloudReply<std::optional<engine::Value>> LocalCloud::GetDocument(const std::string& collection,
                                                                 const std::string& id) {
  return Call<std::optional<engine::Value>>([&] { return ReadDocument(collection, id); });
}

// A text that is not JSON would fail every read, and so stop every write after it: it moves to the
// collection "NAME.damaged", and the document counts as absent.
std::optional<engine::Value> LocalCloud::ReadDocument(const std::string& collection, const std::string& id) {
  const std::optional<std::string> json = _database.Get(collection, id);
  if (!json) return std::nullopt;
  try {
    return engine::ParseJson(*json);
  } catch (const engine::ReadError& error) {
    // The copy is stored before the original is deleted, so a failure between the two loses
    // nothing.
    _database.Set(collection + ".damaged", id, *json);
    _database.Delete(collection, id);
    engine::LogError(fmt::format("The cloud document {}/{} is damaged ({}) and was kept in {}.damaged",
                                 collection, id, error.what(), collection));
    return std::nullopt;
  }
}

CloudReply<> LocalCloud::SetDocument(const std::string& collection, const std::string& id,
                                     const engine::Value& fields) {
  // Replaces the whole document; fields missing from `fields` do not survive.
  return Call([&] { _database.Set(collection, id, engine::WriteJson(fields)); });
}

CloudReply<> LocalCloud::DeleteDocument(const std::string& collection, const std::string& id) {
  return Call([&] { _database.Delete(collection, id); });
}

CloudReply<std::vector<engine::Value>> LocalCloud::Query(const DocumentQuery& query) {
  return Call<std::vector<engine::Value>>([&] {
    std::vector<engine::Value> found;
    for (const std::string& json : _database.GetAll(query.Collection)) {
      engine::Value document = engine::ParseJson(json);
      if (MatchesQuery(document, query)) found.push_back(std::move(document));
    }
    return found;
  });
}

CloudReply<> LocalCloud::FetchRemoteConfig() {
  return Call([&] {
    const std::filesystem::path path = _folder / "remote-config.json";
    // The first fetch writes the given configuration to the file. Later fetches read that file, so
    // edits to it show up without a restart.
    if (!engine::FileExists(path)) WriteCloudFile(path, _firstRemoteConfig);
    const engine::Value config = engine::ParseJson(ReadCloudFile(path));
    RemoteValues values;
    for (const auto& [key, value] : config.Members()) {
      // Booleans are written as JSON, which gives "true" or "false".
      values[key] = value.IsBool() ? engine::WriteJson(value) : value.ToText();
    }
    // Replaced only after everything has been read, so a failed fetch keeps the values of the one
    // before.
    _fetchedConfig = std::move(values);
  });
}

engine::Reply<> LocalCloud::ActivateRemoteConfig() {
  // A copy, so the fetched values remain and activating again gives the same result.
  _activeConfig = _fetchedConfig;
  return engine::Reply<>::Of({});
}

CloudReply<> LocalCloud::Download(const std::string& url, const std::filesystem::path& target,
                                  engine::Callback<int64_t, int64_t> progress) {
  return Call([&] {
    const std::string prefix = std::string(StorageUrl) + "/";
    // The rest of the URL must be a plain file name before it is joined to the storage folder:
    // `StorageUrl` + "/pack.zip" reads "storage/pack.zip".
    if (!url.starts_with(prefix) || !engine::IsSafeFileName(url.substr(prefix.size()))) {
      throw CloudError(CloudErrorCode::InvalidArgument, url + " is not in this cloud's storage");
    }
    const std::string bytes = ReadCloudFile(_folder / "storage" / url.substr(prefix.size()));
    WriteCloudFile(target, bytes);
    const int64_t total = std::ssize(bytes);
    // The target is already written by now, so progress is reported just twice, as nothing and
    // then as the total. Both callbacks copy what they need, since they run after this work has
    // ended.
    engine::Post({this, [progress, total] { progress(0, total); }});
    engine::Post({this, [progress, total] { progress(total, total); }}, _latency);
  });
}

CloudReply<engine::Value> LocalCloud::CallFunction(const std::string& name, const engine::Value& /*data*/) {
  return Call<engine::Value>([&] {
    if (name != "getServerTime") throw CloudError(CloudErrorCode::NotFound, "There is no function " + name);
    // The cast drops fractions of a second.
    return static_cast<int64_t>(engine::Time::UtcSeconds());
  });
}

}  // namespace services
