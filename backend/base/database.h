#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/json.h"

struct sqlite3;
struct sqlite3_stmt;

namespace kio::backend {

/// The text of a statement. Only a constant converts to it, so a value can reach SQLite only as a bound parameter.
struct Sql {
    consteval Sql(const char* constant) : text(constant) {}
    const char* text;
};

/// A SQLite file. A row is a JSON object keyed by column name. Every failure throws `std::runtime_error`.
class Database {
public:
    using Parameters = std::initializer_list<Json>;

    explicit Database(const std::string& path);

    /// Runs several statements that take no parameters.
    void RunScript(Sql script);
    /// Answers how many rows were changed.
    int Run(Sql sql, Parameters parameters = {});
    std::vector<Json> Rows(Sql sql, Parameters parameters = {});
    /// The first row, or null.
    Json Row(Sql sql, Parameters parameters = {});
    /// The first column of every row.
    std::vector<Json> Column(Sql sql, Parameters parameters = {});
    /// The first column of the first row, or null.
    Json Value(Sql sql, Parameters parameters = {});
    bool Exists(Sql sql, Parameters parameters = {}) { return !Column(sql, parameters).empty(); }

    /// Commits what `work` did, or undoes all of it and rethrows.
    void Transact(const std::function<void()>& work);

private:
    struct Release {
        void operator()(sqlite3* connection) const;
        void operator()(sqlite3_stmt* statement) const;
    };

    std::vector<Json> Query(Sql sql, Parameters parameters, Json (*read)(sqlite3_stmt*));
    void Check(int result) const;

    std::unique_ptr<sqlite3, Release> connection_;
    std::map<const char*, std::unique_ptr<sqlite3_stmt, Release>> prepared_;
};

}  // namespace kio::backend
