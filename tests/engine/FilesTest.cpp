#include "engine/platform/Files.h"

#include <gtest/gtest.h>

#include "support/TemporaryFolder.h"

namespace engine {
namespace {

TEST(Files, ReadingTellsAbsentFromUnreadable) {
  const support::TemporaryFolder folder;
  EXPECT_EQ(ReadFile(folder.Path() / "none").Status, FileStatus::Absent);
  EXPECT_EQ(ReadFile(folder.Path()).Status, FileStatus::Unreadable);
}

TEST(Files, AFailureAtAnyStepLeavesTheOldFileAndNothingElse) {
  const support::TemporaryFolder folder;
  const auto path = folder.Path() / "deep" / "save";
  ASSERT_FALSE(WriteFile(path, "old"));
  for (const FileStep failing : {FileStep::Write, FileStep::Flush, FileStep::Rename}) {
    const FileFaults faults([&](FileStep step, const auto&) {
      return step == failing ? std::make_error_code(std::errc::no_space_on_device) : std::error_code();
    });
    EXPECT_TRUE(WriteFile(path, "new"));
    if (failing != FileStep::Rename) EXPECT_TRUE(AppendFile(path, "more"));
    EXPECT_EQ(ReadFile(path).Bytes, "old");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(path.parent_path()), {}), 1);
  }
  EXPECT_FALSE(WriteFile(path, "new"));
  EXPECT_FALSE(AppendFile(path, "er"));
  EXPECT_EQ(ReadFile(path).Bytes, "newer");
}

TEST(Files, RenamingAsideKeepsEarlierCopies) {
  const support::TemporaryFolder folder;
  const auto path = folder.Path() / "save";
  ASSERT_FALSE(WriteFile(path, "first"));
  const auto first = RenameAside(path).value();
  ASSERT_FALSE(WriteFile(path, "second"));
  const auto second = RenameAside(path).value();
  EXPECT_EQ(ReadFile(first).Bytes, "first");
  EXPECT_EQ(ReadFile(second).Bytes, "second");
  EXPECT_FALSE(FileExists(path));
}

TEST(Files, NamesThatCouldLeaveTheirFolderAreUnsafe) {
  for (const char* name : {"", ".", "..", "a/b", "a\\b"}) EXPECT_FALSE(IsSafeFileName(name)) << name;
  EXPECT_FALSE(IsSafeFileName(std::string_view("a\0b", 3)));
  EXPECT_TRUE(IsSafeFileName("level..3.json"));
}

}  // namespace
}  // namespace engine
