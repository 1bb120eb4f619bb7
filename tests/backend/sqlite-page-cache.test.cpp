#include "backend/sqlite-database.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

namespace movara::backend {
namespace {

/// A database file of rows that together span many times the quiet cache, reopened cold.
class SqlitePageCache : public ::testing::Test {
protected:
    static constexpr int kRows = 2000;

    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        SqliteDatabase writing(fileName());
        writing.execute("CREATE TABLE rows (id INTEGER PRIMARY KEY, body TEXT)");
        SqliteTransaction transaction(writing);
        for (int id = 0; id < kRows; ++id)
            SqliteStatement(writing, "INSERT INTO rows VALUES (?, ?)").bind(int64_t(id)).bind(std::string(3000, 'x')).run();
        transaction.commit();
    }

    std::string fileName() const { return m_dir.filePath("rows.sqlite").toStdString(); }

    static int64_t pragmaCacheSize(SqliteDatabase &database)
    {
        SqliteStatement read(database, "PRAGMA cache_size");
        EXPECT_TRUE(read.step());
        return read.integer(0);
    }

    /// Reads every row through a kept statement, as the stores read; answers the rows read.
    static int scan(SqliteDatabase &database)
    {
        auto rows = database.prepared("SELECT length(body) FROM rows");
        int count = 0;
        while (rows->step())
            count += rows->integer(0) == 3000;
        return count;
    }

    QTemporaryDir m_dir;
};

TEST_F(SqlitePageCache, StaysSmallWhileAConnectionReadsLittle)
{
    SqliteDatabase database(fileName());
    for (int id = 0; id < 20; ++id) {
        auto row = database.prepared("SELECT body FROM rows WHERE id = ?");
        row->bind(int64_t(id * 50));
        ASSERT_TRUE(row->step());
    }
    EXPECT_EQ(database.cacheKiB(), SqliteDatabase::kQuietCacheKiB);
    EXPECT_EQ(pragmaCacheSize(database), -SqliteDatabase::kQuietCacheKiB);
}

TEST_F(SqlitePageCache, GrowsOnceAConnectionReadsMoreThanItHolds)
{
    SqliteDatabase database(fileName());
    // Each scan reads some 6 MB, far beyond the quiet cache: the first makes the connection busy, the next
    // statement gives it the full cache, and what it reads stays correct throughout.
    EXPECT_EQ(scan(database), kRows);
    EXPECT_EQ(scan(database), kRows);
    EXPECT_EQ(database.cacheKiB(), SqliteDatabase::kBusyCacheKiB);
    EXPECT_EQ(pragmaCacheSize(database), -SqliteDatabase::kBusyCacheKiB);
}

} // namespace
} // namespace movara::backend
