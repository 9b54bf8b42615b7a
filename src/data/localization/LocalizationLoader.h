#pragma once

#include "core/startup/ILoadable.h"
#include "data/localization/FirebaseLocalizationService.h"

namespace moonmill {

// Puts the texts from cloud storage, if there are any, over the built-in ones.
class LocalizationLoader : public ILoadable {
 public:
  void StartLoading() override;

 private:
  FirebaseLocalizationService _service;
};

}  // namespace moonmill
