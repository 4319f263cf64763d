#pragma once

namespace kio::backend {

class Database;

/// Creates the tables in a new database; throws for one of another version.
void PrepareSchema(Database& db);

}  // namespace kio::backend
