#pragma once

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

namespace services {

// JSON texts by collection and id, in one SQLite file that is opened on first use. Every operation
// throws `CloudError` when it fails.
class CloudDatabase {
 public:
  explicit CloudDatabase(std::filesystem::path file) : _file(std::move(file)) {}

  std::optional<std::string> Get(std::string_view collection, std::string_view id);
  std::vector<std::string> GetAll(std::string_view collection);
  void Set(std::string_view collection, std::string_view id, std::string_view json);
  void Delete(std::string_view collection, std::string_view id);
  void Close() { _connection.reset(); }

 private:
  struct Closer {
    void operator()(sqlite3* connection) const;
  };

  void Open();
  // The first column of every row.
  std::vector<std::string> Run(const char* sql, std::initializer_list<std::string_view> parameters);

  std::filesystem::path _file;
  std::unique_ptr<sqlite3, Closer> _connection;
};

}  // namespace services
