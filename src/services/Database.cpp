#include "services/Database.h"

#include <sqlite3.h>

#include "engine/platform/Files.h"

namespace services {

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

  sqlite3* opened = nullptr;
  const int result = sqlite3_open(_file.c_str(), &opened);
  std::unique_ptr<sqlite3, Closer> connection(opened);
  KeepPrivate();
  if (result != SQLITE_OK || sqlite3_exec(opened, _schema, nullptr, nullptr, nullptr) != SQLITE_OK) {
    throw DatabaseError(sqlite3_errmsg(opened));
  }
  _connection = std::move(connection);
}

std::vector<Database::Row> Database::Run(const char* sql, const std::vector<std::string_view>& parameters) {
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
  if (result != SQLITE_DONE) throw DatabaseError(sqlite3_errmsg(_connection.get()));
  return rows;
}

}  // namespace services
