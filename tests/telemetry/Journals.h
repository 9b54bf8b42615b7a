/*
 * Reads the journal lines that a client has written under the data folder back as parsed values,
 * and reduces such a list to its event names in the same order, ready for comparison with an
 * expected sequence.
 */
#pragma once

#include "engine/platform/Files.h"
#include "engine/serial/Value.h"
#include "engine/text/Strings.h"

namespace support {

// The events that a local analytics client has written, oldest first.
inline std::vector<engine::Value> JournalEvents(const std::filesystem::path& dataFolder,
                                                const std::string& client = "product") {
  std::vector<engine::Value> events;
  for (const std::string& line :
       engine::SplitNonEmpty(engine::ReadFile(dataFolder / "analytics" / (client + ".jsonl")).Bytes, "\n")) {
    engine::Value entry = engine::ParseJson(line);
    // Entries without an "event" key are dropped, so EventNames can read it from whatever this
    // returns.
    if (entry.Find("event")) events.push_back(std::move(entry));
  }
  return events;
}

inline std::vector<std::string> EventNames(const std::vector<engine::Value>& events) {
  std::vector<std::string> names;
  for (const engine::Value& event : events) names.push_back(event.Get("event").AsText());
  return names;
}

}  // namespace support
