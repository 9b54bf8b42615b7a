/*
 * Reads and writes dates as text through the type's own parser, and throws `ReadError` for text
 * that does not parse, before the field is touched.
 */
#pragma once

#include "engine/serial/Archive.h"
#include "engine/time/DateTime.h"

namespace engine {

// As ISO 8601 text.
template <>
struct Codec<DateTime> {
  static void Read(Reader& reader, const Value& value, DateTime& field) {
    const std::string text = reader.Text(value);
    const auto date = DateTime::Parse(text);
    if (!date) throw ReadError("'" + text + "' is no date");
    field = *date;
  }
  static Value Write(const WriteOptions&, const DateTime& field) { return field.ToIsoText(); }
};

}  // namespace engine
