#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

namespace services {

class DatabaseError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One SQLite file, which is opened, checked and given its schema on first use. A damaged file is moved
// aside, with a line in the log, and a new one takes its place; so is one found damaged later, or put in
// its place while it is open. A busy file is waited for briefly.
class Database {
 public:
  using Row = std::vector<std::string>;

  Database(std::filesystem::path file, const char* schema) : _file(std::move(file)), _schema(schema) {}

  // Values only ever travel as bound parameters. Throws `DatabaseError`.
  std::vector<Row> Run(const char* sql, const std::vector<std::string_view>& parameters = {});
  void Close() { _connection.reset(); }

 private:
  struct Closer {
    void operator()(sqlite3* connection) const;
  };

  void Open();
  // Throws `DatabaseError`.
  std::unique_ptr<sqlite3, Closer> Connect() const;
  void StartAfresh(std::string_view problem);
  void KeepPrivate() const;

  std::filesystem::path _file;
  const char* _schema;
  std::unique_ptr<sqlite3, Closer> _connection;
  // What a statement found wrong with the file, until it is set aside.
  std::string _damage;
  // Whether the file was moved or replaced under the open connection.
  bool _moved = false;
};

}  // namespace services
