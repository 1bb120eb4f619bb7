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

namespace movara::backend::test_support {

/// A store in a temporary folder with a fixed clock, and a few callers: "alice" and "bob" in organisation
/// "org1", "carol" in none.
class DocumentStoreTest : public ::testing::Test {
protected:
    static constexpr int64_t kNow = 1'700'000'000'000;

    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        reopen();
        // Membership is the server's to grant.
        serverSet("Users/alice", {{"name", "Alice"}, {"organizationId", "org1"}});
        serverSet("Users/bob", {{"name", "Bob"}, {"organizationId", "org1"}});
        serverSet("Users/carol", {{"name", "Carol"}});
    }

    /// Merges data into a document with the server's rights.
    void serverSet(const std::string &path, const Json &data)
    {
        store->commitAsServer({{DocumentWrite::Kind::set, path, data, true}});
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

    /// A document's data as stored, read past the access rules; null when it does not exist.
    Json storedData(const std::string &path)
    {
        SqliteDatabase database(fileName());
        SqliteStatement read(database, "SELECT data FROM documents WHERE path = ?");
        read.bind(path);
        return read.step() ? Json::parse(read.text(0)) : Json();
    }

    static std::string errorCode(const std::function<void()> &call) { return test_support::errorCode(call); }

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

} // namespace movara::backend::test_support
