/*
 * Checks that analytics events come back from their database unchanged and that the journal's
 * files stay within a bound.
 */
#include "services/analytics/EventStore.h"

#include "services/analytics/Journal.h"
#include "support/EngineTest.h"

namespace {

using namespace services;
using AnalyticsStorage = support::EngineTest;

TEST_F(AnalyticsStorage, EventsComeBackAsGivenAndATableOfAnotherShapeIsReplaced) {
  ExpectWarning("Unable to store an event, so its table is made again");
  // Puts a table with other columns in place before the store exists, so that an insert has to
  // replace it.
  Database(DataFolder.Path() / "dunmore.db", "CREATE TABLE Events (Other TEXT)").Run("SELECT 1");
  // The quotes and comment signs must be kept as plain data. As part of a statement, this id would
  // match every row, and the Delete below would take the plain event too.
  const StoredEvent awkward{.EventId = "x' OR '1'='1",
                            .EventDateTime = engine::DateTime::FromParts(2027, 1, 2, 3, 4, 5),
                            .EventData = "');--"};
  const StoredEvent plain{.EventId = "2", .EventName = "tap"};
  EventStore store;
  store.Insert(awkward);
  store.Insert(plain);
  // A second store reads the events, so they must come from the database.
  EXPECT_EQ(EventStore().ReadAll(), (std::vector{awkward, plain}));
  store.Delete({awkward.EventId});
  EXPECT_EQ(store.ReadAll(), std::vector{plain});
}

TEST_F(AnalyticsStorage, AJournalStaysBounded) {
  const std::string filler(Journal::MostBytes / 4, 'x');
  Journal journal(DataFolder.Path() / "events.jsonl");
  for (int line = 0; line < 21; ++line) journal.Append({{"filler", filler}});
  uintmax_t bytes = 0;
  for (const auto& file : std::filesystem::directory_iterator(DataFolder.Path())) bytes += file.file_size();
  // Of 21 lines, each just over a quarter of MostBytes, five remain over all files; the division
  // drops the few bytes around each filler.
  EXPECT_EQ(bytes / filler.size(), 5);
}

}  // namespace
