/*
 * Checks that the journal keeps only whole JSON lines after a full disk or a crash, and that its
 * file and folder are open to their owner alone.
 */
#include "services/analytics/Journal.h"

#include "engine/platform/Files.h"
#include "engine/text/Strings.h"
#include "support/EngineTest.h"
#include "support/FullDisk.h"

namespace services {
namespace {

class JournalTest : public support::EngineTest {
 public:
  std::filesystem::path File() const { return DataFolder.Path() / "analytics" / "events.jsonl"; }
  // Every line must be JSON; gives the events in order.
  std::vector<std::string> Events() const {
    std::vector<std::string> events;
    for (const std::string& line : engine::SplitNonEmpty(engine::ReadFile(File()).Bytes, "\n"))
      events.push_back(engine::ParseJson(line).Get("event").AsText());
    return events;
  }
};

TEST_F(JournalTest, EachLineIsWholeOrAbsentAfterAFullDiskOrACrash) {
  {
    Journal journal(File());
    journal.Append({{"event", "first"}});
    {
      // Leaves room for 20 more bytes, less than the next line needs. The limit ends with this
      // block, so "second" can be written again.
      const support::FullDisk disk(engine::ReadFile(File()).Bytes.size() + 20);
      journal.Append({{"event", "cut short by a full disk"}});
    }
    journal.Append({{"event", "second"}});
  }
  // A crash in the middle of a line.
  ASSERT_FALSE(engine::AppendFile(File(), R"({"time": 1, "event": "torn)"));
  // The torn line has no line end. Unless it is removed first, "third" would be joined to it and
  // neither could be parsed.
  Journal(File()).Append({{"event", "third"}});
  EXPECT_EQ(Events(), (std::vector<std::string>{"first", "second", "third"}));

  using enum std::filesystem::perms;
  EXPECT_EQ(std::filesystem::status(File()).permissions(), owner_read | owner_write);
  EXPECT_EQ(std::filesystem::status(File().parent_path()).permissions(), owner_all);
}

}  // namespace
}  // namespace services
