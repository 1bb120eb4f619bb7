#pragma once

#include "backend/sqlite-database.h"

#include <functional>
#include <memory>

namespace movara::backend {

/// One store's part of removing a user's data: done, but not yet final. commit() makes it final; destroying
/// it uncommitted undoes it, so that the parts of several stores are kept all together or not at all.
class PendingRemoval {
public:
    virtual ~PendingRemoval() = default;
    virtual void commit() = 0;
};

/// A part held in an open SQLite transaction: committing it commits the transaction, then runs what follows
/// a commit (listeners hear of it).
class SqlitePendingRemoval : public PendingRemoval {
public:
    explicit SqlitePendingRemoval(SqliteDatabase &database) : m_transaction(database) {}

    void setAfterCommit(std::function<void()> afterCommit) { m_afterCommit = std::move(afterCommit); }
    void commit() override
    {
        m_transaction.commit();
        if (m_afterCommit)
            m_afterCommit();
    }

private:
    SqliteTransaction m_transaction;
    std::function<void()> m_afterCommit;
};

} // namespace movara::backend
