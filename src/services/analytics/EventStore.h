#pragma once

#include "engine/serial/Archive.h"
#include "engine/time/DateTime.h"
#include "services/Database.h"

namespace services {

struct StoredEvent {
  std::string EventId;
  std::string SessionId;
  std::string UserId;
  // By the server's clock.
  engine::DateTime EventDateTime;
  std::string EventName;
  std::string EventData;
  engine::DateTime EventLocalDateTime;
  std::string GameVersion;
  std::string CountryCode;
  std::string OperatingSystem;
  std::string VariantName;

  bool operator==(const StoredEvent&) const = default;
};

// Events that wait, in "dunmore.db" in the data folder, to be sent in batches. Throws `DatabaseError`.
class EventStore {
 public:
  EventStore();

  void CreateTable();
  // A table that refuses the event is dropped and made again, and the event goes into the new one.
  void Insert(const StoredEvent& event);
  std::vector<StoredEvent> ReadAll();
  void Delete(const std::vector<std::string>& eventIds);

 private:
  Database _database;
};

struct SerializedEventModel {
  std::string Data;

  void Fields(engine::Archive& archive) { archive("Data", Data); }
};

// A batch for a delivery stream.
struct KinesisDataModel {
  std::string DeliveryStreamName;
  std::vector<SerializedEventModel> Records;

  void Fields(engine::Archive& archive) {
    archive("DeliveryStreamName", DeliveryStreamName);
    archive("Records", Records);
  }
};

// The A/B variant that a player has been given.
struct VariantModel {
  std::string Id;
  std::string Table;
  std::string VariantId;

  void Fields(engine::Archive& archive) {
    archive("Id", Id);
    archive("Table", Table);
    archive("VariantId", VariantId);
  }
};

}  // namespace services
