#pragma once

#include "core/startup/ILoadable.h"
#include "data/title/TitleManager.h"

namespace moonmill {

class LocalTitleDataLoader : public ILoadable {
 public:
  void StartLoading() override {
    TitleManager::Instance->LoadLocalTitleData();
    FinishedLoading(true);
  }
};

// Must follow the local step, whose result it compares with and replaces.
class ServerTitleDataLoader : public ILoadable {
 public:
  void StartLoading() override {
    TitleManager::Instance->LoadServerTitleData({this, &ServerTitleDataLoader::FinishedLoading});
  }
  bool WaitsOnPurpose() const override { return TitleManager::Instance->NeedsUpdate(); }
};

}  // namespace moonmill
