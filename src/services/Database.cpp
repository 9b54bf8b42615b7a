#include "services/Database.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <utility>

#include "engine/base/Log.h"
#include "engine/platform/Files.h"

namespace services {
namespace {

// How long a statement waits while another program, a shell or a backup, holds the file.
constexpr int BusyMilliseconds = 2000;

// The file cannot be a database, whatever is done to it.
class DamageError : public DatabaseError {
 public:
  using DatabaseError::DatabaseError;
};

bool IsDamage(int result) {
  const int primary = result & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

}  // namespace

void Database::Closer::operator()(sqlite3* connection) const { sqlite3_close(connection); }

// The database may hold a whole save and an account. SQLite gives its journals the same permissions.
void Database::KeepPrivate() const {
  namespace fs = std::filesystem;
  std::error_code ignored;
  if (fs::is_regular_file(_file, ignored))
    fs::permissions(_file, fs::perms::owner_read | fs::perms::owner_write, ignored);
}

void Database::Open() {
  // Whatever fails here, opening reports.
  (void)engine::CreateFolders(_file.parent_path());
  try {
    _connection = Connect();
  } catch (const DamageError& damage) {
    StartAfresh(damage.what());
  }
}

void Database::StartAfresh(std::string_view problem) {
  _connection.reset();
  const auto aside = engine::RenameAside(_file);
  const std::string line =
      fmt::format("The database '{}' is damaged ({}) and {}", _file.filename().string(), problem,
                  aside ? "was kept as '" + aside->filename().string() + "'; it starts afresh"
                        : std::string("could not be moved aside"));
  engine::LogError(line);
  if (!aside) throw DatabaseError(line);
  // A journal of the damaged file would be played into the new one.
  for (const char* ending : {"-journal", "-wal", "-shm"}) engine::RemoveFile(_file.string() + ending);
  _connection = Connect();
}

std::unique_ptr<sqlite3, Database::Closer> Database::Connect() const {
  // A folder, a pipe or a device in its place; what cannot be looked at is left to SQLite to report.
  std::error_code unknown;
  using Kind = std::filesystem::file_type;
  const Kind kind = std::filesystem::status(_file, unknown).type();
  if (kind != Kind::not_found && kind != Kind::regular && kind != Kind::none) {
    throw DamageError("it is not a regular file");
  }
  sqlite3* opened = nullptr;
  int result = sqlite3_open(_file.c_str(), &opened);
  std::unique_ptr<sqlite3, Closer> connection(opened);
  KeepPrivate();
  const auto fail = [&] {
    const std::string problem = sqlite3_errmsg(opened);
    if (IsDamage(result)) throw DamageError(problem);
    throw DatabaseError(problem);
  };
  if (result != SQLITE_OK) fail();
  sqlite3_busy_timeout(opened, BusyMilliseconds);
  std::string verdict;
  const auto keepVerdict = [](void* into, int columns, char** values, char** /*names*/) {
    if (columns > 0 && values[0]) *static_cast<std::string*>(into) += values[0];
    return 0;
  };
  result = sqlite3_exec(opened, "PRAGMA quick_check", keepVerdict, &verdict, nullptr);
  if (result != SQLITE_OK) fail();
  if (verdict != "ok") throw DamageError(verdict.substr(0, 200));
  result = sqlite3_exec(opened, _schema, nullptr, nullptr, nullptr);
  if (result != SQLITE_OK) fail();
  return connection;
}

std::vector<Database::Row> Database::Run(const char* sql, const std::vector<std::string_view>& parameters) {
  if (!_damage.empty()) StartAfresh(std::exchange(_damage, {}));
  if (std::exchange(_moved, false)) _connection.reset();
  if (!_connection) Open();
  sqlite3_stmt* prepared = nullptr;
  int result = sqlite3_prepare_v2(_connection.get(), sql, -1, &prepared, nullptr);
  const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> statement(prepared, sqlite3_finalize);

  int position = 0;
  for (const std::string_view parameter : parameters) {
    if (result != SQLITE_OK) break;
    result = sqlite3_bind_text64(prepared, ++position, parameter.data(), parameter.size(), SQLITE_STATIC,
                                 SQLITE_UTF8);
  }
  std::vector<Row> rows;
  while ((result == SQLITE_OK || result == SQLITE_ROW) && (result = sqlite3_step(prepared)) == SQLITE_ROW) {
    Row& row = rows.emplace_back();
    for (int column = 0; column < sqlite3_column_count(prepared); ++column) {
      const auto* bytes = static_cast<const char*>(sqlite3_column_blob(prepared, column));
      row.emplace_back(bytes, bytes + sqlite3_column_bytes(prepared, column));
    }
  }
  if (result != SQLITE_DONE) {
    const std::string problem = sqlite3_errmsg(_connection.get());
    // Damage found after opening is set aside at the next use, once this statement is finished. A file
    // that was replaced is opened again, and checked.
    if (IsDamage(result)) _damage = problem;
    _moved = sqlite3_extended_errcode(_connection.get()) == SQLITE_READONLY_DBMOVED;
    throw DatabaseError(problem);
  }
  return rows;
}

}  // namespace services
