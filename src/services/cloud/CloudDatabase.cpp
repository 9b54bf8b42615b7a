#include "services/cloud/CloudDatabase.h"

#include <sqlite3.h>

#include "services/cloud/CloudResult.h"

namespace services {

void CloudDatabase::Closer::operator()(sqlite3* connection) const { sqlite3_close(connection); }

std::optional<std::string> CloudDatabase::Get(std::string_view collection, std::string_view id) {
  std::vector<std::string> rows =
      Run("SELECT json FROM documents WHERE collection = ? AND id = ?", {collection, id});
  if (rows.empty()) return {};
  return std::move(rows.front());
}

std::vector<std::string> CloudDatabase::GetAll(std::string_view collection) {
  return Run("SELECT json FROM documents WHERE collection = ? ORDER BY id", {collection});
}

void CloudDatabase::Set(std::string_view collection, std::string_view id, std::string_view json) {
  Run("REPLACE INTO documents (collection, id, json) VALUES (?, ?, ?)", {collection, id, json});
}

void CloudDatabase::Delete(std::string_view collection, std::string_view id) {
  Run("DELETE FROM documents WHERE collection = ? AND id = ?", {collection, id});
}

void CloudDatabase::Open() {
  constexpr const char* schema =
      "CREATE TABLE IF NOT EXISTS documents ("
      "collection TEXT NOT NULL, id TEXT NOT NULL, json TEXT NOT NULL, PRIMARY KEY (collection, id))";
  std::error_code reportedByOpening;
  std::filesystem::create_directories(_file.parent_path(), reportedByOpening);

  sqlite3* opened = nullptr;
  const int result = sqlite3_open(_file.c_str(), &opened);
  std::unique_ptr<sqlite3, Closer> connection(opened);
  if (result != SQLITE_OK || sqlite3_exec(opened, schema, nullptr, nullptr, nullptr) != SQLITE_OK) {
    throw CloudError(CloudErrorCode::Internal, sqlite3_errmsg(opened));
  }
  _connection = std::move(connection);
}

std::vector<std::string> CloudDatabase::Run(const char* sql,
                                            std::initializer_list<std::string_view> parameters) {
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
  std::vector<std::string> rows;
  if (result == SQLITE_OK) {
    while ((result = sqlite3_step(prepared)) == SQLITE_ROW) {
      const auto* bytes = static_cast<const char*>(sqlite3_column_blob(prepared, 0));
      rows.emplace_back(bytes, bytes + sqlite3_column_bytes(prepared, 0));
    }
  }
  if (result != SQLITE_DONE) throw CloudError(CloudErrorCode::Internal, sqlite3_errmsg(_connection.get()));
  return rows;
}

}  // namespace services
