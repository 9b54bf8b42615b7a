/*
 * Stores JSON texts under a collection and an id. The public operations all go through `Run`,
 * which binds the parameters, keeps the first column of the result and turns database errors into
 * `CloudError`. The texts are not parsed here.
 */
#include "services/cloud/CloudDatabase.h"

#include "services/cloud/CloudResult.h"

namespace services {

// The primary key allows one row for each pair of collection and id. `Set` relies on it: without
// the key, `REPLACE` would add a second row and not overwrite the first.
CloudDatabase::CloudDatabase(std::filesystem::path file)
    : _database(
          std::move(file),
          "CREATE TABLE IF NOT EXISTS documents ("
          "collection TEXT NOT NULL, id TEXT NOT NULL, json TEXT NOT NULL, PRIMARY KEY (collection, id))") {}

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

std::vector<std::string> CloudDatabase::Run(const char* sql,
                                            const std::vector<std::string_view>& parameters) {
  try {
    std::vector<std::string> column;
    // Takes only the first column, so a query must select the wanted one first.
    for (Database::Row& row : _database.Run(sql, parameters)) column.push_back(std::move(row.front()));
    return column;
  } catch (const DatabaseError& error) {
    throw CloudError(CloudErrorCode::Internal, error.what());
  }
}

}  // namespace services
