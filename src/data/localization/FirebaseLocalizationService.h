#pragma once

#include "data/localization/ILocalizationService.h"

namespace moonmill {

// Downloads the table of texts from cloud storage. It serves one start.
class FirebaseLocalizationService : public ILocalizationService {
 public:
  void GetLocalization(engine::Callback<std::string> overideCallback,
                       engine::Callback<bool> loadedCallback) override;

 private:
  // The download or its time-out has been handled.
  bool _inited = false;
};

}  // namespace moonmill
