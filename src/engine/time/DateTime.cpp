/*
 * Converts between ticks, calendar parts, Unix seconds, text and time zones. A date is a tick
 * count from the start of year 1 plus a kind, and the factories here end in `FromTicks`, which
 * keeps the count in range. `Parse` has a `DateScanner` eat the text piece by piece, while the
 * calendar getters go through `CalendarDay`.
 */
#include "engine/time/DateTime.h"

#include <fmt/format.h>

#include <array>
#include <chrono>
#include <ctime>

namespace engine {
namespace {

constexpr int64_t DaysBefore1970 = 719'162;
constexpr int64_t TicksAt1970 = DaysBefore1970 * TimeSpan::TicksPerDay;
// The last tick of the year 9999.
constexpr int64_t LatestTicks = 3'652'059 * TimeSpan::TicksPerDay - 1;
// Lies above `LatestTicks`, so it can mark UTC in a binary value without touching the ticks.
constexpr int64_t UtcBit = int64_t{1} << 62;

std::chrono::year_month_day CalendarDay(int64_t ticks) {
  return std::chrono::sys_days(std::chrono::days(ticks / TimeSpan::TicksPerDay - DaysBefore1970));
}

std::chrono::year_month_day CalendarDay(int year, int month, int day) {
  return std::chrono::year(year) / month / day;
}

// Reads the ticks as UTC whatever the kind says; `ToUtc` relies on that. Gives no offset if the
// system cannot convert the time.
TimeSpan LocalOffsetAt(DateTime utc) {
  const std::time_t seconds = utc.ToUnixSeconds();
  std::tm local{};
  return localtime_r(&seconds, &local) ? TimeSpan::FromSeconds(static_cast<double>(local.tm_gmtoff))
                                       : TimeSpan();
}

// Takes the pieces of a date off the front of a text.
class DateScanner {
 public:
  explicit DateScanner(std::string_view text) : _rest(text) {}

  bool AtEnd() const { return _rest.empty(); }

  bool Take(char wanted) {
    if (!_rest.starts_with(wanted)) return false;
    _rest.remove_prefix(1);
    return true;
  }

  // A slash anywhere in the rest selects month/day/year, as in "3/14/2024"; otherwise the order is
  // year-month-day. `ok` turns down days such as 30 February. After a failure the text may be
  // partly eaten, so the scanner is of no more use.
  std::optional<DateTime> TakeDate() {
    int year = 0, month = 0, day = 0;
    const bool read =
        _rest.find('/') != _rest.npos
            ? TakeNumber(month) && Take('/') && TakeNumber(day) && Take('/') && TakeNumber(year, 4)
            : TakeNumber(year, 4) && Take('-') && TakeNumber(month) && Take('-') && TakeNumber(day);
    if (!read || year < 1 || !CalendarDay(year, month, day).ok()) return {};
    return DateTime::FromParts(year, month, day);
  }

  std::optional<TimeSpan> TakeTime() {
    int hour = 0, minute = 0, second = 0;
    if (!TakeNumber(hour) || !Take(':') || !TakeNumber(minute)) return {};
    if (Take(':') && !TakeNumber(second)) return {};
    if (hour > 23 || minute > 59 || second > 59) return {};
    int64_t ticks = (hour * 3600 + minute * 60 + second) * TimeSpan::TicksPerSecond;
    if (Take('.')) {
      int64_t place = TimeSpan::TicksPerSecond;
      // ".25" adds 2 * 1,000,000 + 5 * 100,000 ticks. From the eighth digit on `place` is 0, so
      // further digits are eaten but add nothing.
      for (int digit = 0; TakeNumber(digit, 1);) ticks += digit * (place /= 10);
    }
    return TimeSpan::FromTicks(ticks);
  }

 private:
  bool TakeNumber(int& number, int mostDigits = 2) {
    int digits = 0;
    for (number = 0; digits < mostDigits && !AtEnd() && _rest[0] >= '0' && _rest[0] <= '9'; ++digits) {
      number = number * 10 + (_rest[0] - '0');
      _rest.remove_prefix(1);
    }
    return digits > 0;
  }

  std::string_view _rest;
};

}  // namespace

DateTime DateTime::FromTicks(int64_t ticks, DateTimeKind kind) {
  DateTime result;
  result._ticks = std::clamp<int64_t>(ticks, 0, LatestTicks);
  result._kind = kind;
  return result;
}

DateTime DateTime::FromUnixSeconds(int64_t seconds) {
  constexpr int64_t limit = LatestTicks / TimeSpan::TicksPerSecond;
  // Clamped before the multiplication, which could overflow otherwise; `FromTicks` then does the
  // exact clamping.
  return FromTicks(TicksAt1970 + std::clamp(seconds, -limit, limit) * TimeSpan::TicksPerSecond,
                   DateTimeKind::Utc);
}

// Year and month are clamped, but day and time carry over: 32 January becomes 1 February, and hour
// 24 the next midnight.
DateTime DateTime::FromParts(int year, int month, int day, int hour, int minute, int second,
                             DateTimeKind kind) {
  const std::chrono::sys_days firstOfMonth =
      CalendarDay(std::clamp(year, 1, 9999), std::clamp(month, 1, 12), 1);
  const int64_t days = firstOfMonth.time_since_epoch().count() + int64_t{day} - 1;
  const int64_t seconds = ((days * 24 + hour) * 60 + minute) * 60 + second;
  return FromTicks(FromUnixSeconds(seconds).Ticks(), kind);
}

// Only UTC survives the round trip; a local time comes back as unspecified.
DateTime DateTime::FromBinary(int64_t binary) {
  return FromTicks(binary & (UtcBit - 1), binary & UtcBit ? DateTimeKind::Utc : DateTimeKind::Unspecified);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  DateScanner scanner(text);
  const std::optional<DateTime> date = scanner.TakeDate();
  if (!date || scanner.AtEnd()) return date;
  if (!scanner.Take('T') && !scanner.Take(' ')) return {};
  const std::optional<TimeSpan> time = scanner.TakeTime();
  if (!time) return {};
  if (scanner.AtEnd()) return *date + *time;

  std::optional<TimeSpan> offset;
  const bool behindUtc = scanner.Take('-');
  if (behindUtc || scanner.Take('+')) {
    offset = scanner.TakeTime();
  } else if (scanner.Take('Z')) {
    offset = TimeSpan();
  }
  if (!offset || !scanner.AtEnd()) return {};
  // An offset ahead of UTC is subtracted: 12:00+02:00 is 10:00 UTC, and 12:00-05:00 is 17:00 UTC.
  return FromTicks((*date + *time + (behindUtc ? *offset : -*offset)).Ticks(), DateTimeKind::Utc);
}

std::optional<TimeSpan> DateTime::ParseTimeOfDay(std::string_view text) {
  DateScanner scanner(text);
  const std::optional<TimeSpan> time = scanner.TakeTime();
  // Text left over after the time makes the whole invalid.
  return scanner.AtEnd() ? time : std::nullopt;
}

int64_t DateTime::ToBinary() const { return _kind == DateTimeKind::Utc ? _ticks | UtcBit : _ticks; }

int64_t DateTime::ToUnixSeconds() const { return (_ticks - TicksAt1970) / TimeSpan::TicksPerSecond; }

// An unspecified time counts as UTC here, but as local in `ToUtc`.
DateTime DateTime::ToLocal() const {
  if (_kind == DateTimeKind::Local) return *this;
  return FromTicks(_ticks + LocalOffsetAt(*this).Ticks(), DateTimeKind::Local);
}

DateTime DateTime::ToUtc() const {
  if (_kind == DateTimeKind::Utc) return *this;
  // The offset depends on the very instant sought, so a first guess picks the right side of a clock change.
  const DateTime guess = *this - LocalOffsetAt(*this);
  // Take a zone that goes from +1 to +2 at 01:00 UTC. For 01:30 local, the first look-up reads
  // 01:30 as UTC and finds +2; the guess, 23:30 the day before, finds +1, which gives the right
  // 00:30.
  return FromTicks(_ticks - LocalOffsetAt(guess).Ticks(), DateTimeKind::Utc);
}

int DateTime::Year() const { return static_cast<int>(CalendarDay(_ticks).year()); }

int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(CalendarDay(_ticks).month())); }

int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(CalendarDay(_ticks).day())); }

int DateTime::DayOfYear() const { return (*this - FromParts(Year(), 1, 1)).Days() + 1; }

// The calendar begins on a Monday.
int DateTime::DayOfWeek() const { return static_cast<int>((_ticks / TimeSpan::TicksPerDay + 1) % 7); }

int DateTime::WeekOfYear() const {
  // `DayOfWeek` counts from Sunday as 0; this shifts it to Monday as 0. Weeks start on Mondays and
  // week 1 holds 1 January: if that is a Wednesday, the 5th gives (4 + 2) / 7 + 1 = 1 and the 6th
  // gives 2.
  const int daysSinceMondayAtNewYear = (FromParts(Year(), 1, 1).DayOfWeek() + 6) % 7;
  return (DayOfYear() - 1 + daysSinceMondayAtNewYear) / 7 + 1;
}

std::string DateTime::Format(std::string_view pattern) const {
  using Field = std::pair<std::string_view, int>;
  // Case matters: "MM" is the month and "mm" the minute. Anything else in the pattern is copied.
  const std::array<Field, 6> fields{
      {{"yyyy", Year()}, {"MM", Month()}, {"dd", Day()}, {"HH", Hour()}, {"mm", Minute()}, {"ss", Second()}}};
  std::string text;
  while (!pattern.empty()) {
    const auto field =
        std::ranges::find_if(fields, [&](const Field& f) { return pattern.starts_with(f.first); });
    if (field == fields.end()) {
      text += pattern.front();
      pattern.remove_prefix(1);
    } else {
      // The field's length is the width to pad to, so the year 45 prints as "0045".
      text += fmt::format("{:0{}}", field->second, field->first.size());
      pattern.remove_prefix(field->first.size());
    }
  }
  return text;
}

std::string DateTime::ToIsoText() const {
  std::string text = Format("yyyy-MM-ddTHH:mm:ss");
  if (const int64_t fraction = _ticks % TimeSpan::TicksPerSecond) {
    text += fmt::format(".{:07}", fraction);
    // Runs only with a fraction that is not 0, so it stops behind the point and never eats zeros
    // of the seconds: ".2500000" becomes ".25".
    text.erase(text.find_last_not_of('0') + 1);
  }
  return _kind == DateTimeKind::Utc ? text + "Z" : text;
}

}  // namespace engine
