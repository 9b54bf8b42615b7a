#pragma once

#include <filesystem>

#include "data/backend/IBackendService.h"
#include "data/title/ITitleService.h"
#include "services/cloud/CloudResult.h"

namespace moonmill {

// Fetches the configuration and the server's time side by side, and reports success once both have ended,
// however they ended. It serves one start.
class FirebaseTitleService : public ITitleService {
 public:
  void InitializeTitle(engine::Callback<bool> callback) override;

 protected:
  virtual void OverrideRemoteConfigKeys();

 private:
  static std::filesystem::path PathToPersistentDataPath();

  void FetchRemoteConfig();
  void ActivateFetched(const services::CallOutcome& fetch);
  void FinishActivateFetch();
  void GetTitleData(const std::string& appVersion);
  void GetTitleDataFromStorage(const std::string& version);
  void FinishDownload(const std::string& version, const services::CallOutcome& download);
  void SetTimeOut();
  void FinishRemoteConfig();
  void FinishTitleData();

  void TakeServerTime(const ValueMap& reply);
  void FinishedServerTime();

  engine::Callback<bool> _callback;
  bool _finishedTitleData = false;
  bool _finishedServerTime = false;
  // The download or its time-out has been handled.
  bool _inited = false;
};

}  // namespace moonmill
