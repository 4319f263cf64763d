/*
 * Wraps one SQLite connection and exchanges values with it as Json. Statements with parameters run
 * through Query, which prepares, binds, steps and resets them; the public methods differ in the
 * reader they pass and in how much of the result they keep. Transact groups such calls, and Check
 * turns error codes into exceptions, which is what makes Transact roll back.
 */
#include "base/database.h"

#include <sqlite3.h>

#include <stdexcept>

namespace kio::backend {
namespace {

// A value that is not null, a flag, an integer or text is stored as its JSON text, which is how a
// whole save fits in one column. SQLITE_TRANSIENT makes SQLite copy the bytes, needed because
// `text` is gone when this returns.
int Bind(sqlite3_stmt* statement, int index, const Json& value) {
    if (value.isNull()) return sqlite3_bind_null(statement, index);
    if (value.isFlag()) return sqlite3_bind_int(statement, index, value.flag());
    if (value.isInteger()) return sqlite3_bind_int64(statement, index, value.integer());
    const std::string text = value.isText() ? value.text() : value.Dump();
    return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

Json ReadCell(sqlite3_stmt* statement, int column) {
    const int type = sqlite3_column_type(statement, column);
    if (type == SQLITE_NULL) return {};
    if (type == SQLITE_INTEGER) return static_cast<int64_t>(sqlite3_column_int64(statement, column));
    // The text is requested before its length, because that call may convert the cell and the byte
    // count must describe the converted form. Values of type REAL arrive here too and come out as
    // text.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return std::string_view(text, sqlite3_column_bytes(statement, column));
}

Json ReadFirstCell(sqlite3_stmt* statement) { return ReadCell(statement, 0); }

Json ReadRow(sqlite3_stmt* statement) {
    // The names point into memory owned by the statement; Json::Object copies them before the next
    // step. If two columns share a name, the later one wins.
    std::vector<std::pair<std::string_view, Json>> cells;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        cells.emplace_back(sqlite3_column_name(statement, column), ReadCell(statement, column));
    }
    return Json::Object(cells);
}

Json First(const std::vector<Json>& values) { return values.empty() ? Json() : values.front(); }

}  // namespace

// sqlite3_close refuses while statements remain open. `prepared_` is declared after `connection_`
// and so is destroyed first, which finalizes them in time; keep that order of members.
void Database::Release::operator()(sqlite3* connection) const { sqlite3_close(connection); }
void Database::Release::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

Database::Database(const std::string& path) {
    sqlite3* connection = nullptr;
    const int result = sqlite3_open(path.c_str(), &connection);
    // SQLite usually hands out a connection even when opening fails. Taking ownership before the
    // check lets it be closed, and lets Check read its message.
    connection_.reset(connection);
    Check(result);
    // A commit is in the operating system's hands before it is answered, so it outlives the process.
    RunScript(
        "PRAGMA busy_timeout = 2000; PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
        "PRAGMA foreign_keys = ON");
}

void Database::RunScript(Sql script) { Check(sqlite3_exec(connection_.get(), script.text, nullptr, nullptr, nullptr)); }

// sqlite3_changes reports the latest INSERT, UPDATE or DELETE, so the result has no meaning after
// a statement such as BEGIN.
int Database::Run(Sql sql, Parameters parameters) {
    Query(sql, parameters, ReadFirstCell);
    return sqlite3_changes(connection_.get());
}

std::vector<Json> Database::Rows(Sql sql, Parameters parameters) { return Query(sql, parameters, ReadRow); }
Json Database::Row(Sql sql, Parameters parameters) { return First(Rows(sql, parameters)); }
std::vector<Json> Database::Column(Sql sql, Parameters parameters) { return Query(sql, parameters, ReadFirstCell); }
Json Database::Value(Sql sql, Parameters parameters) { return First(Column(sql, parameters)); }

void Database::Transact(const std::function<void()>& work) {
    // IMMEDIATE takes the write lock at the start, so work that reads and then writes cannot fail
    // halfway for want of it. Transactions do not nest: a second BEGIN inside `work` throws.
    Run("BEGIN IMMEDIATE");
    try {
        work();
        Run("COMMIT");
    } catch (...) {
        // Some errors make SQLite end the transaction by itself. A ROLLBACK would then fail and
        // its exception would replace the original one.
        if (!sqlite3_get_autocommit(connection_.get())) Run("ROLLBACK");
        throw;
    }
}

std::vector<Json> Database::Query(Sql sql, Parameters parameters, Json (*read)(sqlite3_stmt*)) {
    // The key is the address of the text, not its content. This works because Sql accepts only
    // constants, whose addresses stay valid; equal texts at two addresses are merely prepared
    // twice.
    auto& cached = prepared_[sql.text];
    if (!cached) {
        sqlite3_stmt* fresh = nullptr;
        Check(sqlite3_prepare_v2(connection_.get(), sql.text, -1, &fresh, nullptr));
        cached.reset(fresh);
    }
    sqlite3_stmt* statement = cached.get();
    // Bindings survive a reset, so a parameter left out would silently keep its value from the
    // previous call. A placeholder such as ?1 counts once however often it appears.
    if (sqlite3_bind_parameter_count(statement) != static_cast<int>(parameters.size())) {
        throw std::runtime_error(std::string("wrong number of parameters for: ") + sql.text);
    }
    // The reset runs on exceptions as well. A statement left in mid-run would hold its read open
    // and reject the next bindings.
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> resetAtExit(statement, sqlite3_reset);

    int index = 0;
    for (const Json& parameter : parameters) Check(Bind(statement, ++index, parameter));

    std::vector<Json> rows;
    int result = SQLITE_OK;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) rows.push_back(read(statement));
    // SQLITE_DONE is the normal end but differs from SQLITE_OK, so it must not reach Check.
    if (result != SQLITE_DONE) Check(result);
    return rows;
}

void Database::Check(int result) const {
    if (result != SQLITE_OK) throw std::runtime_error(std::string("database: ") + sqlite3_errmsg(connection_.get()));
}

}  // namespace kio::backend
