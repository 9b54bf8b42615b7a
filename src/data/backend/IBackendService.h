/*
 * Sets what a back end has to offer: tell whether it is usable, report when that is settled, and
 * run cloud code by name. Arguments go out as texts or as free values, and a successful reply
 * comes back as a `ValueMap`. An event for availability, shared by the whole program, stands
 * beside the interface.
 */
#pragma once

#include "engine/Kernel.h"

namespace moonmill {

using TextMap = engine::OrderedMap<std::string, std::string>;
using ValueMap = engine::OrderedMap<std::string, engine::Value>;

class IBackendService : public engine::Owner {
 public:
  // After a false here a caller can still wait through `ListenBackendAvailable`.
  virtual bool IsBackendAvailable() const = 0;
  // `callback` hears whether the back end became usable.
  virtual void ListenBackendAvailable(engine::Callback<bool> callback) = 0;
  virtual void ExecuteCloudCode(const std::string& method, const TextMap& data,
                                engine::Callback<ValueMap> successCallback,
                                engine::Callback<> failureCallback) = 0;
  virtual void ExecuteCloudCode(const std::string& method, const ValueMap& data,
                                engine::Callback<ValueMap> successCallback,
                                engine::Callback<> failureCallback) = 0;
};

struct BackendEvents {
  // `inline` makes this one event for the program, however many sources include the header.
  static inline engine::Event<> OnBackendAvailable;

  static void BackendAvailable() { OnBackendAvailable.Raise(); }
};

}  // namespace moonmill
