/*
 * Checks the file helpers against a real temporary folder: which paths a read accepts, what an
 * injected failure leaves on disk, how set-aside copies stay apart and which names are refused.
 * Writes and appends return an error that converts to false on success, so ASSERT_FALSE around one
 * means that it worked. Each test that touches the disk makes its own folder and shares nothing
 * with the others.
 */
#include "engine/platform/Files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <tuple>
#include <vector>

#include "support/TemporaryFolder.h"

namespace engine {
namespace {

TEST(Files, ReadingTakesOnlyRegularFilesOfBoundedSize) {
  const support::TemporaryFolder folder;
  const auto path = [&](const char* name) { return folder.Path() / name; };
  ASSERT_FALSE(WriteFile(path("save"), "12345"));
  ASSERT_EQ(::mkfifo(path("pipe").c_str(), 0600), 0);
  // This device yields zeros without end, so a read with no size limit finishes only if the target
  // is refused by its type, even through a link.
  std::filesystem::create_symlink("/dev/zero", path("zeros"));
  std::filesystem::create_symlink(path("save"), path("link"));
  ASSERT_FALSE(WriteFile(path("locked"), "secret"));
  std::filesystem::permissions(path("locked"), std::filesystem::perms::none);
  // Root passes over permission bits, so the locked file reads normally there.
  const bool privileged = ::geteuid() == 0;

  const std::vector<std::tuple<const char*, size_t, FileStatus>> cases{
      {"none", SIZE_MAX, FileStatus::Absent},
      {".", SIZE_MAX, FileStatus::NotAFile},
      {"pipe", SIZE_MAX, FileStatus::NotAFile},
      {"zeros", SIZE_MAX, FileStatus::NotAFile},
      {"save", 4, FileStatus::TooLarge},
      {"save", 5, FileStatus::Ok},
      {"link", 5, FileStatus::Ok},
      {"locked", SIZE_MAX, privileged ? FileStatus::Ok : FileStatus::Unreadable}};
  // "save" holds five bytes: a limit of 4 refuses it and 5 takes it, so the limit is inclusive.
  for (const auto& [name, largest, status] : cases) {
    EXPECT_EQ(ReadFile(path(name), largest).Status, status) << name << " up to " << largest;
  }
  EXPECT_EQ(ReadFile(path("link")).Bytes, "12345");
}

TEST(Files, AFailureAtAnyStepLeavesTheOldFileAndNothingElse) {
  const support::TemporaryFolder folder;
  const auto path = folder.Path() / "deep" / "save";
  ASSERT_FALSE(WriteFile(path, "old"));
  for (const FileStep failing : {FileStep::Write, FileStep::Flush, FileStep::Rename}) {
    // The faults last as long as this object, which is one round of the loop; the writes after the
    // loop succeed again.
    const FileFaults faults([&](FileStep step, const auto&) {
      return step == failing ? std::make_error_code(std::errc::no_space_on_device) : std::error_code();
    });
    EXPECT_TRUE(WriteFile(path, "new"));
    if (failing != FileStep::Rename) EXPECT_TRUE(AppendFile(path, "more"));
    EXPECT_EQ(ReadFile(path).Bytes, "old");
    // A temporary file left behind by a failed write would make this 2.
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
  // The first copy still exists here, so the second rename has to find another name.
  ASSERT_FALSE(WriteFile(path, "second"));
  const auto second = RenameAside(path).value();
  EXPECT_EQ(ReadFile(first).Bytes, "first");
  EXPECT_EQ(ReadFile(second).Bytes, "second");
  EXPECT_FALSE(FileExists(path));
}

TEST(Files, NamesThatCouldLeaveTheirFolderAreUnsafe) {
  for (const char* name : {"", ".", "..", "a/b", "a\\b"}) EXPECT_FALSE(IsSafeFileName(name)) << name;
  // The explicit length keeps the zero byte; the literal alone would end at "a" and pass as a good
  // name.
  EXPECT_FALSE(IsSafeFileName(std::string_view("a\0b", 3)));
  EXPECT_TRUE(IsSafeFileName("level..3.json"));
}

}  // namespace
}  // namespace engine
