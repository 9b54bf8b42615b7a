#pragma once

#include "core/startup/LoadableSingleton.h"

namespace moonmill {

// Signs in to the device's own game service. Loading goes on whatever the answer.
class SocialManager : public LoadableSingleton<SocialManager> {
 public:
  void StartLoading() override;
  bool Authenticated() const { return _authenticated; }

 protected:
  virtual void FinishAuthenticate(bool success);

 private:
  bool _authenticated = false;
};

}  // namespace moonmill
