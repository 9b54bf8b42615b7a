/*
 * Checks a cloud that keeps its users, documents, configuration and storage in a local folder.
 * Tests call it through the Cloud interface, where each reply arrives later, and Await runs the
 * engine until it does. To show what is stored or how damage is handled, they restart, or write to
 * the folder and its database behind the cloud's back. After a restart the local cloud must be
 * provided again before it is used.
 */
#include "services/cloud/LocalCloud.h"

#include "engine/math/Random.h"
#include "engine/platform/Files.h"
#include "services/Database.h"
#include "services/ServiceMode.h"
#include "services/cloud/CloudServices.h"
#include "services/cloud/CrashReporter.h"
#include "support/EngineTest.h"

namespace services {
namespace {

using engine::ParseJson;

class LocalCloudTest : public support::EngineTest {
 public:
  LocalCloudTest() { ProvideLocalCloud(); }

  static Cloud& TheCloud() { return engine::Use<Cloud>(); }
  std::filesystem::path Folder() const { return DataFolder.Path() / "cloud"; }

  template <class T>
  T Await(const engine::Reply<T>& reply) {
    // A reply may not be done on return, not even a failed or canceled one, so callers can count
    // on the answer coming later.
    EXPECT_FALSE(reply.Done());
    // One second more than the cloud's own limit, so a stalled call has time to fail by itself.
    EXPECT_TRUE(RunUntil([&] { return reply.Done(); }, LocalCloud::GiveUpSeconds + 1));
    return reply.Result();
  }
};

TEST_F(LocalCloudTest, UsersAndDocumentsOutlastARun) {
  const std::string user = Await(TheCloud().SignInAnonymously()).Answer.Id;
  // The number is the smallest a signed 64-bit integer can hold, and the text has a quote that
  // would end an SQL string; both must come back unchanged.
  const engine::Value fields =
      ParseJson(R"({"LastSave": -9223372036854775808, "Text": "'; DROP TABLE documents"})");
  // Nobody waits for this reply, so the document must be stored even though the restart follows at
  // once.
  TheCloud().SetDocument("users", "it's", fields);
  Restart();
  ProvideLocalCloud();
  // Moves the random sequence on, so that a user id drawn anew after the restart would not happen
  // to equal the first and hide a lost user.
  engine::Chance().Bits();

  EXPECT_EQ(Await(TheCloud().SignInAnonymously()).Answer.Id, user);
  EXPECT_EQ(Await(TheCloud().GetDocument("users", "it's")).Answer, fields);
  EXPECT_TRUE(Await(TheCloud().DeleteDocument("users", "it's")).Completed());
  const auto gone = Await(TheCloud().GetDocument("users", "it's"));
  // Reading a document that does not exist succeeds with an empty answer; it is not a fault.
  EXPECT_TRUE(gone.Completed());
  EXPECT_FALSE(gone.Answer);
}

TEST_F(LocalCloudTest, ACredentialLeadsToTheUserItIsLinkedTo) {
  const Credential credential{"club", "ada"};
  // There is no user to link to before the first sign-in.
  EXPECT_EQ(Await(TheCloud().LinkWithCredential(credential)).Code, CloudErrorCode::Unauthenticated);
  const std::string user = Await(TheCloud().SignInAnonymously()).Answer.Id;
  EXPECT_TRUE(Await(TheCloud().LinkWithCredential(credential)).Completed());
  // This also makes bob's user the current one. The link below therefore fails, because ada's
  // credential belongs to the first user, and signing in with it leads back there.
  EXPECT_NE(Await(TheCloud().SignInWithCredential({"club", "bob"})).Answer.Id, user);
  EXPECT_EQ(Await(TheCloud().LinkWithCredential(credential)).Code, CloudErrorCode::AlreadyExists);
  EXPECT_EQ(Await(TheCloud().SignInWithCredential(credential)).Answer.Id, user);
  EXPECT_TRUE(Await(TheCloud().Unlink("club")).Completed());
  EXPECT_EQ(Await(TheCloud().Unlink("club")).Code, CloudErrorCode::NotFound);
}

TEST_F(LocalCloudTest, ATroubledCloudStillAnswersAndStoresNothing) {
  for (const char* mode : {"fail", "stall", "offline"}) {
    ASSERT_TRUE(SetServiceMode("cloud", mode));
    // The dependency check answers the same in every mode; only the work itself fails.
    EXPECT_EQ(Await(TheCloud().CheckDependencies()), DependencyStatus::Available);
    EXPECT_TRUE(Await(TheCloud().SetDocument("users", "a", ParseJson("{}"))).Faulted()) << mode;
  }
  // Reading needs a working cloud again. The empty answer then shows that none of the three failed
  // writes was stored.
  SetServiceMode(Service::Cloud, ServiceMode::Ok);
  EXPECT_FALSE(Await(TheCloud().GetDocument("users", "a")).Answer);
}

TEST_F(LocalCloudTest, ADamagedDatabaseIsKeptAsideAndStartsAfresh) {
  ExpectError("The database 'documents.db' is damaged (file is not a database) and was kept as");
  ExpectError("The cloud document users/a is damaged");
  ASSERT_FALSE(engine::WriteFile(Folder() / "documents.db", "[this is neither a database nor JSON"));
  // The first call sets the unreadable file aside under a new name and completes on a fresh
  // database.
  EXPECT_TRUE(Await(TheCloud().SetDocument("users", "a", ParseJson("{}"))).Completed());
  EXPECT_TRUE(engine::ReadFile(Folder() / "documents.db.damaged-1").Bytes.starts_with("[this"));

  // A document that is not JSON would fail every read; it moves to a collection of its own.
  Restart();
  ProvideLocalCloud();
  // The closing brace is missing, so the row is sound but its text is not JSON.
  Database(Folder() / "documents.db", "").Run("UPDATE documents SET json = '{\"LastSave\": 1'");
  const auto read = Await(TheCloud().GetDocument("users", "a"));
  EXPECT_TRUE(read.Completed());
  EXPECT_FALSE(read.Answer);
  // The row keeps its text and moves to "users.damaged", so later reads of users/a find nothing
  // instead of failing.
  EXPECT_EQ(Database(Folder() / "documents.db", "").Run("SELECT collection, json FROM documents"),
            (std::vector<Database::Row>{{"users.damaged", R"({"LastSave": 1)"}}));
}

TEST_F(LocalCloudTest, ADamagedFilePutInPlaceWhileRunningIsSetAsideAtTheNextCall) {
  ExpectError("The database 'documents.db' is damaged");
  EXPECT_TRUE(Await(TheCloud().SetDocument("users", "a", ParseJson("{}"))).Completed());
  ASSERT_FALSE(engine::WriteFile(Folder() / "documents.db", std::string(8192, 'x')));
  // The result is not checked, as this call is the one that meets the damage. The call after it
  // must complete.
  Await(TheCloud().SetDocument("users", "a", ParseJson("{}")));
  EXPECT_TRUE(Await(TheCloud().SetDocument("users", "a", ParseJson("{}"))).Completed());
  EXPECT_TRUE(engine::ReadFile(Folder() / "documents.db.damaged-1").Bytes.starts_with("xxx"));
}

TEST_F(LocalCloudTest, ADamagedConfigurationFailsItsCallAndIsLeftAlone) {
  ASSERT_FALSE(engine::WriteFile(Folder() / "remote-config.json", "[this is not JSON"));
  EXPECT_TRUE(Await(TheCloud().FetchRemoteConfig()).Faulted());
  // Unlike the database, the file is neither renamed nor replaced, so its text stays where it was.
  EXPECT_TRUE(engine::ReadFile(Folder() / "remote-config.json").Bytes.starts_with("[this"));
}

TEST_F(LocalCloudTest, DisposingCancelsWhatIsUnderWay) {
  const auto underWay = TheCloud().GetDocument("users", "a");
  TheCloud().Dispose();
  // The reply is still open right after Dispose and is canceled later. A call made after Dispose
  // ends the same way.
  EXPECT_TRUE(Await(underWay).Canceled());
  EXPECT_TRUE(Await(TheCloud().SignInAnonymously()).Canceled());
}

TEST_F(LocalCloudTest, DownloadsComeOnlyFromStorageAndReportProgress) {
  ASSERT_FALSE(engine::WriteFile(Folder() / "storage/a.txt", "hello"));
  // Lies beside the storage folder, where "/../secret" would lead if the path could leave storage.
  ASSERT_FALSE(engine::WriteFile(Folder() / "secret", "no"));
  const std::string storage(LocalCloud::StorageUrl);
  const auto target = DataFolder.Path() / "temp";
  int64_t transferred = 0;
  const engine::Callback<int64_t, int64_t> progress{&Listener,
                                                    [&](int64_t bytes, int64_t) { transferred = bytes; }};
  EXPECT_TRUE(Await(TheCloud().Download(storage + "/a.txt", target, progress)).Completed());
  EXPECT_EQ(transferred, 5);
  EXPECT_TRUE(Await(TheCloud().Download(storage + "/../secret", target, {})).Faulted());
  // The refused download must leave the target as the first one wrote it.
  EXPECT_EQ(engine::ReadFile(target).Bytes, "hello");
}

TEST_F(LocalCloudTest, CrashReportsCannotFillTheDisk) {
  for (int run = 0; run < 2; ++run) {
    FolderCrashReporter reporter(Folder());
    // Each run logs 30 reports. The ones left must all be from run 1, so new reports push out old
    // ones rather than being dropped when the limit is reached.
    for (int error = 0; error < 30; ++error) reporter.LogException({"run " + std::to_string(run), ""});
    RunSeconds(2);
  }
  size_t reports = 0;
  // Every file in the folder is read as a report, so this test makes no cloud call that could put
  // a database there.
  for (const auto& report : std::filesystem::directory_iterator(Folder())) {
    EXPECT_EQ(ParseJson(engine::ReadFile(report).Bytes).Get("Message").AsText(), "run 1");
    ++reports;
  }
  EXPECT_EQ(reports, FolderCrashReporter::MostReports);
}

}  // namespace
}  // namespace services
