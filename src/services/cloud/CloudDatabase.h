#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "services/Database.h"

namespace services {

// JSON texts by collection and id, in one SQLite file that is opened on first use. Every operation
// throws `CloudError` when it fails.
class CloudDatabase {
 public:
  explicit CloudDatabase(std::filesystem::path file);

  std::optional<std::string> Get(std::string_view collection, std::string_view id);
  std::vector<std::string> GetAll(std::string_view collection);
  void Set(std::string_view collection, std::string_view id, std::string_view json);
  void Delete(std::string_view collection, std::string_view id);
  void Close() { _database.Close(); }

 private:
  // The first column of every row.
  std::vector<std::string> Run(const char* sql, const std::vector<std::string_view>& parameters);

  Database _database;
};

}  // namespace services
