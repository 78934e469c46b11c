/*
 * Opens one SQLite connection and runs single statements on it with text parameters. A status that
 * is checked and found bad ends in Fail, which throws with the connection's latest error message.
 */
#include "server/database.h"

#include <sqlite3.h>

namespace standin {
namespace {

constexpr int kBusyMilliseconds = 5000;

}  // namespace

Database::Database(const std::string& file) : connection(nullptr, sqlite3_close) {
  sqlite3* opened = nullptr;
  const int status = sqlite3_open(file.c_str(), &opened);
  // Even a failed open usually yields a handle; owning it before the check lets Fail read its
  // message and gets it closed.
  connection.reset(opened);
  if (status != SQLITE_OK) Fail();
  sqlite3_busy_timeout(opened, kBusyMilliseconds);
  // A commit has reached the system before we answer, so it outlives the process; it does not wait for the disk.
  Run("PRAGMA journal_mode = WAL");
  Run("PRAGMA synchronous = NORMAL");
}

std::optional<std::string> Database::Run(const char* sql, const std::vector<std::string>& values) {
  sqlite3_stmt* prepared = nullptr;
  if (sqlite3_prepare_v2(connection.get(), sql, -1, &prepared, nullptr) != SQLITE_OK) Fail();
  // Finalizes on each way out, also when a bind or the step throws.
  const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(prepared, sqlite3_finalize);
  int mark = 1;
  for (const std::string& value : values) {
    // Marks count from 1. The null destructor means that SQLite keeps a pointer to the text
    // without copying it, so `values` must outlive the statement.
    if (sqlite3_bind_text(prepared, mark++, value.data(), value.size(), nullptr) != SQLITE_OK) Fail();
  }

  const int status = sqlite3_step(prepared);
  if (status == SQLITE_DONE) return std::nullopt;
  if (status != SQLITE_ROW) Fail();
  const unsigned char* text = sqlite3_column_text(prepared, 0);
  // Copied by byte count before the statement is finalized, which would free the text; NUL bytes
  // survive.
  return std::string(text, text + sqlite3_column_bytes(prepared, 0));
}

void Database::RollBack() noexcept {
  // Autocommit is off only between BEGIN and its end, so after a successful COMMIT this does
  // nothing.
  const bool inTransaction = sqlite3_get_autocommit(connection.get()) == 0;
  if (inTransaction) sqlite3_exec(connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void Database::Fail() const {
  throw std::runtime_error(std::string("The database failed: ") + sqlite3_errmsg(connection.get()));
}

}  // namespace standin
