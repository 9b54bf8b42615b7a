/*
 * Logs the exception in flight with its message and, when known, the class it came from.
 */
#include "engine/base/Guard.h"

#include <exception>

#include "engine/base/Log.h"
#include "engine/base/Names.h"

namespace engine {

void ReportException(const std::type_info* source) noexcept {
  const std::string place = source ? " in " + TypeName(*source) : "";
  try {
    // Rethrows the current exception to learn its type, so this must be called from within a catch
    // block.
    throw;
  } catch (const std::exception& error) {
    Log(LogLevel::Exception, "Exception" + place + ": " + error.what());
  } catch (...) {
    Log(LogLevel::Exception, "Unknown exception" + place);
  }
}

}  // namespace engine
