#pragma once

#include "backend-error-code.h"
#include "backend/backend-error.h"
#include "backend/documents/document-store.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>
#include <memory>

namespace movara::backend::testing {

/// A store in a temporary folder with a fixed clock, and a few callers: "alice" and "bob" in organisation
/// "org1", "carol" in none.
class DocumentStoreTest : public ::testing::Test {
protected:
    static constexpr int64_t kNow = 1'700'000'000'000;

    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        reopen();
        store->set("alice", "Users/alice", {{"name", "Alice"}, {"organizationId", "org1"}});
        store->set("bob", "Users/bob", {{"name", "Bob"}, {"organizationId", "org1"}});
        store->set("carol", "Users/carol", {{"name", "Carol"}});
    }

    void reopen()
    {
        store.reset();
        store = std::make_unique<DocumentStore>(fileName(), AccessRules::standard(), [this]() { return now; });
    }

    std::string fileName() const { return m_dir.filePath("documents.sqlite").toStdString(); }

    Json dataOf(const std::string &path, const std::string &uid = "alice")
    {
        const auto document = store->get(uid, path);
        return document ? document->data : Json();
    }

    static std::string errorCode(const std::function<void()> &call) { return testing::errorCode(call); }

    /// Waits (up to five seconds) until another process has written the pair of documents once.
    bool waitUntilWritten()
    {
        for (int i = 0; i < 500; ++i) {
            if (store->get("alice", "Users/alice/Pair/a"))
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }

    int64_t now = kNow;
    std::unique_ptr<DocumentStore> store;

private:
    QTemporaryDir m_dir;
};

} // namespace movara::backend::testing
