#pragma once

#include <typeinfo>

namespace engine {

// Logs the exception being handled. `source` is the class whose code was running, when that is known.
void ReportException(const std::type_info* source) noexcept;

// Runs game code: an exception ends that code with one logged error, and the frame goes on.
template <class Work>
void Guard(Work&& work, const std::type_info* source = nullptr) noexcept {
  try {
    work();
  } catch (...) {
    ReportException(source);
  }
}

}  // namespace engine
