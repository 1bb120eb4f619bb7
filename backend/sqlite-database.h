#pragma once

#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace movara::backend {

/// A value bound to a statement parameter. Every value that comes from outside reaches SQL this way only.
using SqlValue = std::variant<std::monostate, int64_t, double, std::string>;

class SqliteDatabase;

/// One prepared statement; parameters are bound in order, rows are stepped through.
class SqliteStatement {
public:
    SqliteStatement(SqliteDatabase &database, std::string_view sql);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement &) = delete;
    SqliteStatement &operator=(const SqliteStatement &) = delete;

    SqliteStatement &bind(const SqlValue &value);
    SqliteStatement &bindAll(const std::vector<SqlValue> &values);
    /// True while a row is there to read.
    bool step();
    /// Runs a statement that returns no rows.
    void run();
    void reset();

    /// The number of the highest parameter the statement names (?NNN counts as NNN).
    int parameterCount() const;
    bool isNull(int column) const;
    int64_t integer(int column) const;
    double real(int column) const;
    std::string text(int column) const;
    /// The same text in place, without a copy: valid until the statement steps, resets or reads the column
    /// as another kind.
    std::string_view textView(int column) const;
    /// A column as the value it holds (blobs read as text).
    SqlValue value(int column) const;

private:
    SqliteDatabase &m_database;
    sqlite3_stmt *m_statement = nullptr;
    int m_nextParameter = 1;
};

/// An open SQLite database in write-ahead-log mode with full synchronisation, so that a committed
/// transaction survives a crash and a crash never leaves half of one behind.
///
/// Its page cache starts small and gets SQLite's usual size once the connection is busy, that is once it has
/// read from the file several times the pages the small cache holds: a start reads a little of every store,
/// and each full cache that the first screens filled would stay resident for the rest of the run.
class SqliteDatabase {
public:
    /// The page cache's size while the connection is not yet busy, and once it is (SQLite's default).
    static constexpr int kQuietCacheKiB = 256;
    static constexpr int kBusyCacheKiB = 2000;
    /// How many times over the quiet cache's pages a connection reads from its file before it counts as busy.
    static constexpr int kBusyReadsPerCachedPage = 4;

    explicit SqliteDatabase(const std::string &fileName);
    ~SqliteDatabase();
    SqliteDatabase(const SqliteDatabase &) = delete;
    SqliteDatabase &operator=(const SqliteDatabase &) = delete;

    void execute(std::string_view sql);
    /// Runs statements that make a store's tables and indexes where they are missing, in one transaction: a
    /// new file commits, and syncs, once for them all instead of once each, and a schema that fails half way
    /// leaves none of it behind. A file that holds them already writes nothing.
    void createSchema(std::string_view sql);
    sqlite3 *handle() const { return m_db; }

    /// A statement prepared once and kept for the life of the connection, lent until the lease ends (when it
    /// is reset). A statement still lent out is not lent twice: a nested use gets one of its own.
    class Lease {
    public:
        Lease(Lease &&other) noexcept;
        Lease(const Lease &) = delete;
        Lease &operator=(const Lease &) = delete;
        Lease &operator=(Lease &&) = delete;
        ~Lease();
        SqliteStatement &operator*() const { return *m_statement; }
        SqliteStatement *operator->() const { return m_statement; }

    private:
        friend class SqliteDatabase;
        Lease(SqliteStatement *statement, bool *inUse, std::unique_ptr<SqliteStatement> own);
        SqliteStatement *m_statement = nullptr;
        bool *m_inUse = nullptr;
        std::unique_ptr<SqliteStatement> m_own;
    };
    Lease prepared(const std::string &sql);
    /// The page cache's size in KiB.
    int cacheKiB() const { return m_cacheKiB; }
    /// Throws BackendError("internal") with SQLite's message when rc is not a success code.
    void check(int rc, std::string_view what) const;

private:
    friend class SqliteStatement;
    struct CachedStatement {
        std::unique_ptr<SqliteStatement> statement;
        bool inUse = false;
    };
    /// Bounds the cache: query texts depend only on a query's shape, but shapes come from callers.
    static constexpr size_t kMaxCachedStatements = 256;

    void setCacheKiB(int kib);
    void growCacheWhenBusy();

    sqlite3 *m_db = nullptr;
    std::map<std::string, CachedStatement, std::less<>> m_statements;
    int m_cacheKiB = 0;
    /// Pages read from the file (cache misses) beyond which the connection counts as busy.
    int m_busyReads = std::numeric_limits<int>::max();
};

/// Commits on commit(); rolls back when left without it, so an error never leaves a write half done.
class SqliteTransaction {
public:
    explicit SqliteTransaction(SqliteDatabase &database);
    ~SqliteTransaction();
    void commit();

private:
    SqliteDatabase &m_database;
    bool m_done = false;
};

/// Reads several statements from one state of the database and opens it once for them all, where each
/// statement outside a transaction would open it and take a state of its own. Inside a transaction it does
/// nothing. Never write inside one.
class SqliteReadTransaction {
public:
    explicit SqliteReadTransaction(SqliteDatabase &database);
    ~SqliteReadTransaction();
    SqliteReadTransaction(const SqliteReadTransaction &) = delete;
    SqliteReadTransaction &operator=(const SqliteReadTransaction &) = delete;

private:
    SqliteDatabase &m_database;
    bool m_began = false;
};

} // namespace movara::backend
