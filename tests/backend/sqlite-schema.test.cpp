#include "backend/backend-error.h"
#include "backend/sqlite-database.h"

#include <QTemporaryDir>

#include <sqlite3.h>

#include <gtest/gtest.h>

#include <string>

namespace movara::backend {
namespace {

constexpr const char *kSchema = R"sql(
CREATE TABLE IF NOT EXISTS people (id INTEGER PRIMARY KEY, name TEXT NOT NULL);
CREATE INDEX IF NOT EXISTS people_by_name ON people(name);
CREATE TABLE IF NOT EXISTS visits (person INTEGER NOT NULL, time INTEGER NOT NULL);
)sql";

/// Counts the commits of a connection: each one on a new file is a sync of its own.
class CountedCommits {
public:
    explicit CountedCommits(SqliteDatabase &database) : m_database(database)
    {
        sqlite3_commit_hook(m_database.handle(), &CountedCommits::counted, this);
    }
    ~CountedCommits() { sqlite3_commit_hook(m_database.handle(), nullptr, nullptr); }
    int count() const { return m_count; }

private:
    static int counted(void *self)
    {
        ++static_cast<CountedCommits *>(self)->m_count;
        return 0;
    }
    SqliteDatabase &m_database;
    int m_count = 0;
};

int tablesAndIndexes(SqliteDatabase &database)
{
    SqliteStatement count(database, "SELECT COUNT(*) FROM sqlite_master WHERE name NOT LIKE 'sqlite_%'");
    count.step();
    return int(count.integer(0));
}

TEST(SqliteSchema, ANewFileMakesTheWholeSchemaInOneCommitAndAnOldOneWritesNothing)
{
    const QTemporaryDir folder;
    const std::string file = folder.filePath("store.sqlite").toStdString();
    {
        SqliteDatabase database(file);
        const CountedCommits commits(database);
        database.createSchema(kSchema);
        EXPECT_EQ(commits.count(), 1);
        EXPECT_EQ(tablesAndIndexes(database), 3);
    }
    SqliteDatabase reopened(file);
    const CountedCommits commits(reopened);
    reopened.createSchema(kSchema);
    EXPECT_EQ(commits.count(), 0);
    EXPECT_EQ(tablesAndIndexes(reopened), 3);
    // The connection is left outside any transaction: a later write commits on its own.
    reopened.execute("INSERT INTO people (name) VALUES ('Ada')");
    EXPECT_EQ(commits.count(), 1);
}

TEST(SqliteSchema, ASchemaThatFailsHalfWayLeavesNoneOfItAndTheConnectionUsable)
{
    const QTemporaryDir folder;
    SqliteDatabase database(folder.filePath("store.sqlite").toStdString());
    EXPECT_THROW(database.createSchema("CREATE TABLE first (x); CREATE TABLE broken (;"), BackendError);
    EXPECT_EQ(tablesAndIndexes(database), 0);
    database.createSchema(kSchema);
    EXPECT_EQ(tablesAndIndexes(database), 3);
}

} // namespace
} // namespace movara::backend
