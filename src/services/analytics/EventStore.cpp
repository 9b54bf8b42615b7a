/*
 * Keeps events as rows of an SQLite table, one text column per field, until a caller has read them
 * with `ReadAll` and removes them by id. The schema, the insert and the read share one column
 * order and must change together. Times go through text in both directions, to the whole second.
 */
#include "services/analytics/EventStore.h"

#include "engine/base/Log.h"
#include "engine/scene/Engine.h"

namespace services {
namespace {

constexpr const char* EventsSchema =
    "CREATE TABLE IF NOT EXISTS Events (EventId TEXT, SessionId TEXT, UserId TEXT, EventDateTime TEXT, "
    "EventName TEXT, EventData TEXT, EventLocalDateTime TEXT, GameVersion TEXT, CountryCode TEXT, "
    "OperatingSystem TEXT, VariantName TEXT)";

std::string TimeText(engine::DateTime time) { return time.Format("yyyy-MM-dd HH:mm:ss"); }
// A text that does not parse becomes a default time, so one odd row does not stop `ReadAll`.
engine::DateTime TimeFrom(const std::string& text) {
  return engine::DateTime::Parse(text).value_or(engine::DateTime());
}

}  // namespace

EventStore::EventStore() : _database(engine::DataFolder() + "/dunmore.db", EventsSchema) {}

void EventStore::CreateTable() { _database.Run(EventsSchema); }

void EventStore::Insert(const StoredEvent& event) {
  const auto insert = [&] {
    _database.Run("INSERT INTO Events VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                  {event.EventId, event.SessionId, event.UserId, TimeText(event.EventDateTime),
                   event.EventName, event.EventData, TimeText(event.EventLocalDateTime), event.GameVersion,
                   event.CountryCode, event.OperatingSystem, event.VariantName});
  };
  // `CREATE TABLE IF NOT EXISTS` leaves a table with other columns as it is, so only a drop can
  // replace it. The drop also discards the events still waiting. A second failure goes to the
  // caller.
  try {
    insert();
  } catch (const DatabaseError& error) {
    engine::LogWarning(std::string("Unable to store an event, so its table is made again: ") + error.what());
    _database.Run("DROP TABLE IF EXISTS Events");
    CreateTable();
    insert();
  }
}

std::vector<StoredEvent> EventStore::ReadAll() {
  std::vector<StoredEvent> events;
  for (const Database::Row& row : _database.Run("SELECT * FROM Events ORDER BY rowid")) {
    // `SELECT *` follows the table's own columns, and the check keeps `row[10]` in range.
    if (row.size() != 11) throw DatabaseError("The table Events has other columns");
    events.push_back({row[0], row[1], row[2], TimeFrom(row[3]), row[4], row[5], TimeFrom(row[6]), row[7],
                      row[8], row[9], row[10]});
  }
  return events;
}

void EventStore::Delete(const std::vector<std::string>& eventIds) {
  for (const std::string& id : eventIds) _database.Run("DELETE FROM Events WHERE EventId = ?", {id});
}

}  // namespace services
