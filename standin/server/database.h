// A thin owner of an SQLite connection.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;

namespace standin {

class Database {
 public:
  explicit Database(const std::string& file);

  /// Runs one statement with its `?` marks bound to the texts. Gives the first column of the first row, if any.
  std::optional<std::string> Run(const char* sql, const std::vector<std::string>& values = {});

  /// Undoes the open transaction, if there is one.
  void RollBack() noexcept;

 private:
  [[noreturn]] void Fail() const;

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
};

/// Keeps what was run during its life only if it is committed.
class Transaction {
 public:
  explicit Transaction(Database& database) : database(database) { database.Run("BEGIN IMMEDIATE"); }
  Transaction(const Transaction&) = delete;
  ~Transaction() { database.RollBack(); }

  void Commit() { database.Run("COMMIT"); }

 private:
  Database& database;
};

}  // namespace standin
