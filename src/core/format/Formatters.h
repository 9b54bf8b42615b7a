/*
 * Declares the interfaces through which numbers, durations and costs become text, each
 * implementation known by a name.
 */
#pragma once

#include <string>

#include "engine/time/TimeSpan.h"

namespace moonmill {

// Declaring the class is enough, as only pointers to it are passed here.
class ICost;

inline constexpr const char* DEFAULT_FORMATTER = "default";

// Callers ask the `FormatHelper` for a formatter by its name.
class NamedFormatter {
 public:
  explicit NamedFormatter(std::string name) : Name(std::move(name)) {}
  // `FormatHelper` owns formatters through pointers to their interfaces, so deleting them needs a
  // virtual destructor.
  virtual ~NamedFormatter() = default;

  std::string Name;
};

class INumberFormatter : public NamedFormatter {
 public:
  using NamedFormatter::NamedFormatter;
  virtual std::string FormatNumber(double number) const = 0;
};

class ITimeFormatter : public NamedFormatter {
 public:
  using NamedFormatter::NamedFormatter;
  virtual std::string FormatTimer(engine::TimeSpan timeLeft) const = 0;
};

class ICostFormatter : public NamedFormatter {
 public:
  using NamedFormatter::NamedFormatter;
  // No cost means free.
  virtual std::string FormatCost(const ICost* cost) const = 0;
};

}  // namespace moonmill
