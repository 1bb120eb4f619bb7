#include "document-store-fixture.h"

#include "backend/dataconnect/relational-store.h"
#include "backend/media/media-store.h"

#include <filesystem>

using namespace movara::backend;
using namespace movara::backend::test_support;

namespace {

/// alice's data in every store beside bob's: her user document with a sub-collection, a workout thread
/// and a routine she made, a program of hers in the relational store, a preset she made, and her files.
class UserRemovalTest : public DocumentStoreTest {
protected:
    void SetUp() override
    {
        DocumentStoreTest::SetUp();
        ASSERT_TRUE(m_files.isValid());
        serverSet("Users/alice/Notes/n1", {{"text", "private"}});
        serverSet("WorkoutThreads/t1", {{"creatorUid", "alice"}, {"organizationId", "org1"}});
        serverSet("WorkoutThreads/t2", {{"creatorUid", "bob"}, {"coachUid", "alice"}, {"organizationId", "org1"}});
        serverSet("Routines/r1", {{"createdBy", "alice"}, {"organizationId", "org1"}});
        serverSet("Organizations/org1", {{"ownerId", "alice"}, {"name", "Org"}});

        relational = std::make_unique<dataconnect::RelationalStore>(m_files.filePath("relational.sqlite").toStdString());
        for (const char *uid : {"alice", "bob"}) {
            const dataconnect::RelationalCaller caller{
                .uid = uid, .organizationId = "org1", .isCoach = false, .isAdmin = false,
                .organizationOf = [](const std::string &) { return std::optional<std::string>("org1"); }};
            relational->execute(caller, "UpsertPreset",
                                {{"id", std::string("p-") + uid}, {"name", "Press"}, {"embeddingText", "Press"}, {"createdBy", uid}});
        }

        const std::filesystem::path root(m_files.path().toStdString());
        media = std::make_unique<media::MediaStore>(root / "media", root / "keys.json");
        alicePhoto = media->storePrivateFile("alice", "photo.jpg", "jpeg");
        bobPhoto = media->storePrivateFile("bob", "photo.jpg", "jpeg");
    }

    int countOf(const char *sql, const std::string &uid)
    {
        SqliteDatabase database(m_files.filePath("relational.sqlite").toStdString());
        SqliteStatement count(database, sql);
        count.bind(uid);
        count.step();
        return static_cast<int>(count.integer(0));
    }

    int presetCount(const std::string &creator)
    {
        return countOf(R"sql(SELECT COUNT(*) FROM "presets" WHERE "createdBy" = ?)sql", creator);
    }

    void addBackOfficeRows(const std::string &uid)
    {
        SqliteDatabase database(m_files.filePath("relational.sqlite").toStdString());
        SqliteStatement member(database, R"sql(INSERT INTO "users" ("id", "organizationId") VALUES (?, 'org1'))sql");
        member.bind(uid).run();
        SqliteStatement activity(database, R"sql(INSERT INTO "clientActivities" ("id", "activityType", "title", "userId",
            "organizationId", "createdAt") VALUES (?1 || '-signup', 'first_signup', 'Signed up', ?1, 'org1',
            '2024-01-01T00:00:00.000Z'))sql");
        activity.bind(uid).run();
    }

    /// What the back office keeps of a member: the member row and the member's activities.
    int backOfficeRowCount(const std::string &uid)
    {
        return countOf(R"sql(SELECT (SELECT COUNT(*) FROM "users" WHERE "id" = ?1)
                                  + (SELECT COUNT(*) FROM "clientActivities" WHERE "userId" = ?1))sql",
                       uid);
    }

    std::vector<std::unique_ptr<PendingRemoval>> prepareAll(const std::string &uid)
    {
        std::vector<std::unique_ptr<PendingRemoval>> parts;
        parts.push_back(store->prepareUserRemoval(uid));
        parts.push_back(relational->prepareUserRemoval(uid));
        parts.push_back(media->prepareUserRemoval(uid));
        return parts;
    }

    std::unique_ptr<dataconnect::RelationalStore> relational;
    std::unique_ptr<media::MediaStore> media;
    std::string alicePhoto;
    std::string bobPhoto;

private:
    QTemporaryDir m_files;
};

} // namespace

TEST_F(UserRemovalTest, CommittedRemovesOnlyTheUsersOwnData)
{
    std::vector<std::optional<StoredDocument>> heard;
    store->listenDocument("alice", "WorkoutThreads/t1", [&](const auto &document) { heard.push_back(document); },
                          [](const BackendError &) {});
    addBackOfficeRows("alice");
    addBackOfficeRows("bob");
    for (const auto &part : prepareAll("alice"))
        part->commit();

    EXPECT_EQ(backOfficeRowCount("alice"), 0);
    EXPECT_EQ(backOfficeRowCount("bob"), 2);
    for (const char *gone : {"Users/alice", "Users/alice/Notes/n1", "WorkoutThreads/t1", "Routines/r1"})
        EXPECT_TRUE(storedData(gone).is_null()) << gone;
    // Bob's thread names alice as its coach only; the organisation is the organisation's.
    for (const char *kept : {"Users/bob", "WorkoutThreads/t2", "Organizations/org1"})
        EXPECT_FALSE(storedData(kept).is_null()) << kept;
    EXPECT_EQ(presetCount("alice"), 0);
    EXPECT_EQ(presetCount("bob"), 1);
    EXPECT_FALSE(media->hasPrivateFile(alicePhoto));
    EXPECT_TRUE(media->hasPrivateFile(bobPhoto));
    ASSERT_EQ(heard.size(), 2u) << "a listener hears of the removal";
    EXPECT_FALSE(heard.back().has_value());
}

TEST_F(UserRemovalTest, UncommittedChangesNothing)
{
    {
        auto parts = prepareAll("alice");
        // A store that cannot remove its part: the others' parts are dropped uncommitted.
        EXPECT_EQ(errorCode([&] { media->prepareUserRemoval("../bob"); }), "invalid-argument");
    }
    for (const char *kept : {"Users/alice", "Users/alice/Notes/n1", "WorkoutThreads/t1", "Routines/r1"})
        EXPECT_FALSE(storedData(kept).is_null()) << kept;
    EXPECT_EQ(presetCount("alice"), 1);
    EXPECT_TRUE(media->hasPrivateFile(alicePhoto));
    // The stores take requests as before.
    serverSet("Users/alice", {{"name", "Alice A."}});
    EXPECT_EQ(storedData("Users/alice")["name"], "Alice A.");
}
