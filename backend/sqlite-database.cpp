#include "backend/sqlite-database.h"

#include "backend/backend-error.h"
#include "backend/private-files.h"

#include <sqlite3.h>

#include <algorithm>
#include <utility>

namespace movara::backend {

SqliteDatabase::SqliteDatabase(const std::string &fileName)
{
    // SQLite gives its journal and shared-memory files the database file's mode.
    if (!fileName.empty() && !fileName.starts_with(':') && !fileName.starts_with("file:"))
        privateFiles::prepareFile(fileName);
    const int rc = sqlite3_open_v2(fileName.c_str(), &m_db,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        const std::string message = m_db ? sqlite3_errmsg(m_db) : "out of memory";
        sqlite3_close(m_db);
        m_db = nullptr;
        throw BackendError("internal", "cannot open database " + fileName + ": " + message);
    }
    sqlite3_busy_timeout(m_db, 5000);
    execute("PRAGMA journal_mode=WAL");
    execute("PRAGMA synchronous=FULL");
    execute("PRAGMA foreign_keys=ON");
    setCacheKiB(kQuietCacheKiB);
    int pageSize = 0;
    {
        SqliteStatement read(*this, "PRAGMA page_size");
        if (read.step())
            pageSize = int(read.integer(0));
    }
    m_busyReads = kBusyReadsPerCachedPage * kQuietCacheKiB * 1024 / std::max(pageSize, 512);
}

SqliteDatabase::~SqliteDatabase()
{
    // Statements first: a connection closes only once its statements are finalised.
    m_statements.clear();
    sqlite3_close_v2(m_db);
}

void SqliteDatabase::setCacheKiB(int kib)
{
    // A negative size counts KiB rather than pages.
    execute("PRAGMA cache_size=" + std::to_string(-kib));
    m_cacheKiB = kib;
}

void SqliteDatabase::growCacheWhenBusy()
{
    if (m_cacheKiB >= kBusyCacheKiB)
        return;
    int misses = 0;
    int highest = 0;
    if (sqlite3_db_status(m_db, SQLITE_DBSTATUS_CACHE_MISS, &misses, &highest, 0) == SQLITE_OK && misses > m_busyReads)
        setCacheKiB(kBusyCacheKiB);
}

SqliteDatabase::Lease SqliteDatabase::prepared(const std::string &sql)
{
    growCacheWhenBusy();
    auto found = m_statements.find(sql);
    if (found == m_statements.end()) {
        if (m_statements.size() >= kMaxCachedStatements) {
            for (auto it = m_statements.begin(); it != m_statements.end();)
                it = it->second.inUse ? std::next(it) : m_statements.erase(it);
        }
        found = m_statements.emplace(sql, CachedStatement{std::make_unique<SqliteStatement>(*this, sql), false}).first;
    }
    CachedStatement &cached = found->second;
    if (cached.inUse)
        return Lease(nullptr, nullptr, std::make_unique<SqliteStatement>(*this, sql));
    cached.inUse = true;
    return Lease(cached.statement.get(), &cached.inUse, nullptr);
}

SqliteDatabase::Lease::Lease(SqliteStatement *statement, bool *inUse, std::unique_ptr<SqliteStatement> own)
    : m_statement(own ? own.get() : statement), m_inUse(inUse), m_own(std::move(own))
{
}

SqliteDatabase::Lease::Lease(Lease &&other) noexcept
    : m_statement(std::exchange(other.m_statement, nullptr)), m_inUse(std::exchange(other.m_inUse, nullptr)),
      m_own(std::move(other.m_own))
{
}

SqliteDatabase::Lease::~Lease()
{
    // Reset whatever happens: a statement left on a row holds its read snapshot open.
    if (m_statement)
        m_statement->reset();
    if (m_inUse)
        *m_inUse = false;
}

void SqliteDatabase::execute(std::string_view sql)
{
    char *error = nullptr;
    const int rc = sqlite3_exec(m_db, std::string(sql).c_str(), nullptr, nullptr, &error);
    if (rc != SQLITE_OK) {
        const std::string message = error ? error : sqlite3_errstr(rc);
        sqlite3_free(error);
        throw BackendError("internal", "database error: " + message);
    }
}

void SqliteDatabase::createSchema(std::string_view sql)
{
    // Deferred: a file that holds the schema takes no write lock for it.
    execute("BEGIN");
    try {
        execute(sql);
        execute("COMMIT");
    } catch (...) {
        try {
            execute("ROLLBACK");
        } catch (...) {
            // A failed rollback leaves SQLite to roll back when the connection closes.
        }
        throw;
    }
}

void SqliteDatabase::check(int rc, std::string_view what) const
{
    if (rc == SQLITE_OK || rc == SQLITE_ROW || rc == SQLITE_DONE)
        return;
    throw BackendError("internal", std::string(what) + ": " + sqlite3_errmsg(m_db));
}

SqliteStatement::SqliteStatement(SqliteDatabase &database, std::string_view sql) : m_database(database)
{
    database.growCacheWhenBusy();
    database.check(sqlite3_prepare_v2(database.handle(), sql.data(), int(sql.size()), &m_statement, nullptr),
                   "prepare");
}

SqliteStatement::~SqliteStatement()
{
    sqlite3_finalize(m_statement);
}

SqliteStatement &SqliteStatement::bind(const SqlValue &value)
{
    const int index = m_nextParameter++;
    int rc = SQLITE_OK;
    if (std::holds_alternative<std::monostate>(value))
        rc = sqlite3_bind_null(m_statement, index);
    else if (const auto *i = std::get_if<int64_t>(&value))
        rc = sqlite3_bind_int64(m_statement, index, *i);
    else if (const auto *d = std::get_if<double>(&value))
        rc = sqlite3_bind_double(m_statement, index, *d);
    else {
        const auto &s = std::get<std::string>(value);
        rc = sqlite3_bind_text(m_statement, index, s.data(), int(s.size()), SQLITE_TRANSIENT);
    }
    m_database.check(rc, "bind");
    return *this;
}

SqliteStatement &SqliteStatement::bindAll(const std::vector<SqlValue> &values)
{
    for (const auto &value : values)
        bind(value);
    return *this;
}

bool SqliteStatement::step()
{
    const int rc = sqlite3_step(m_statement);
    m_database.check(rc, "step");
    return rc == SQLITE_ROW;
}

void SqliteStatement::run()
{
    while (step()) {
    }
}

void SqliteStatement::reset()
{
    sqlite3_reset(m_statement);
    sqlite3_clear_bindings(m_statement);
    m_nextParameter = 1;
}

int SqliteStatement::parameterCount() const
{
    return sqlite3_bind_parameter_count(m_statement);
}

double SqliteStatement::real(int column) const
{
    return sqlite3_column_double(m_statement, column);
}

bool SqliteStatement::isNull(int column) const
{
    return sqlite3_column_type(m_statement, column) == SQLITE_NULL;
}

int64_t SqliteStatement::integer(int column) const
{
    return sqlite3_column_int64(m_statement, column);
}

std::string SqliteStatement::text(int column) const
{
    const auto *data = reinterpret_cast<const char *>(sqlite3_column_text(m_statement, column));
    return data ? std::string(data, size_t(sqlite3_column_bytes(m_statement, column))) : std::string();
}

std::string_view SqliteStatement::textView(int column) const
{
    const auto *data = reinterpret_cast<const char *>(sqlite3_column_text(m_statement, column));
    return data ? std::string_view(data, size_t(sqlite3_column_bytes(m_statement, column))) : std::string_view();
}

SqlValue SqliteStatement::value(int column) const
{
    switch (sqlite3_column_type(m_statement, column)) {
    case SQLITE_NULL:
        return std::monostate{};
    case SQLITE_INTEGER:
        return integer(column);
    case SQLITE_FLOAT:
        return real(column);
    default:
        return text(column);
    }
}

SqliteTransaction::SqliteTransaction(SqliteDatabase &database) : m_database(database)
{
    m_database.execute("BEGIN IMMEDIATE");
}

SqliteTransaction::~SqliteTransaction()
{
    if (!m_done) {
        try {
            m_database.execute("ROLLBACK");
        } catch (...) {
            // A failed rollback leaves SQLite to roll back when the connection closes.
        }
    }
}

void SqliteTransaction::commit()
{
    m_database.execute("COMMIT");
    m_done = true;
}

SqliteReadTransaction::SqliteReadTransaction(SqliteDatabase &database) : m_database(database)
{
    if (!sqlite3_get_autocommit(m_database.handle()))
        return;
    m_database.prepared("BEGIN")->run();
    m_began = true;
}

SqliteReadTransaction::~SqliteReadTransaction()
{
    if (!m_began)
        return;
    try {
        m_database.prepared("COMMIT")->run();
    } catch (...) {
        // Nothing was written: a read that cannot end is ended by rolling it back.
        sqlite3_exec(m_database.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
    }
}

} // namespace movara::backend
