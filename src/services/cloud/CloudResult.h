#pragma once

#include <stdexcept>
#include <string>

#include "engine/time/Reply.h"

namespace services {

enum class CallStatus { Completed, Canceled, Faulted };
enum class CloudErrorCode {
  None,
  InvalidArgument,
  NotFound,
  AlreadyExists,
  Unauthenticated,
  Unavailable,
  DeadlineExceeded,
  Internal
};

// How a call to the cloud ended.
struct CallOutcome {
  CallStatus Status = CallStatus::Completed;
  CloudErrorCode Code = CloudErrorCode::None;
  std::string Error;

  bool Completed() const { return Status == CallStatus::Completed; }
  bool Canceled() const { return Status == CallStatus::Canceled; }
  bool Faulted() const { return Status == CallStatus::Faulted; }
};

template <class T = engine::Nothing>
struct CloudResult : CallOutcome {
  // Means something only when the call completed.
  T Answer{};
};

template <class T = engine::Nothing>
using CloudReply = engine::Reply<CloudResult<T>>;

// Thrown inside the local cloud; the caller sees a faulted call.
class CloudError : public std::runtime_error {
 public:
  CloudError(CloudErrorCode code, const std::string& message) : std::runtime_error(message), Code(code) {}

  CloudErrorCode Code;
};

}  // namespace services
