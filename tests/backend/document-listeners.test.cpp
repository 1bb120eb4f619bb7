#include "document-store-fixture.h"
#include "json-kinds.h"

#include <csignal>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace movara::backend;
using movara::backend::test_support::DocumentStoreTest;

TEST_F(DocumentStoreTest, DocumentListenerDeliversCurrentStateThenEveryCommittedChange)
{
    std::vector<Json> seen;
    std::vector<std::string> errors;
    const auto id = store->listenDocument(
        "alice", "Users/alice/Stats/s",
        [&](const std::optional<StoredDocument> &document) { seen.push_back(document ? document->data : Json()); },
        [&](const BackendError &e) { errors.push_back(e.code()); });
    ASSERT_EQ(seen, std::vector<Json>{Json()}) << "a missing document is delivered as absent first";

    store->set("alice", "Users/alice/Stats/s", {{"n", 1}});
    store->set("alice", "Users/alice/Stats/other", {{"n", 9}});
    store->update("alice", "Users/alice/Stats/s", {{"n", 2}});
    store->remove("alice", "Users/alice/Stats/s");
    EXPECT_EQ(seen, (std::vector<Json>{Json(), {{"n", 1}}, {{"n", 2}}, Json()}));

    store->removeListener(id);
    store->set("alice", "Users/alice/Stats/s", {{"n", 3}});
    EXPECT_EQ(seen.size(), 4u);
    EXPECT_EQ(store->listenerCount(), 0u);
    EXPECT_TRUE(errors.empty());
}

TEST_F(DocumentStoreTest, AWriteThatChangesNothingIsNotDeliveredAndKeepsTheDocumentsTime)
{
    store->set("alice", "Users/alice/Stats/s", {{"tokens", {{"device", "t1"}}}, {"n", 1}});
    const auto before = store->get("alice", "Users/alice/Stats/s");
    ASSERT_TRUE(before);
    int deliveries = 0;
    store->listenDocument("alice", "Users/alice/Stats/s", [&](const auto &) { ++deliveries; }, {});
    ASSERT_EQ(deliveries, 1);

    now += 1000;
    store->set("alice", "Users/alice/Stats/s", {{"tokens", {{"device", "t1"}}}}, true);
    store->update("alice", "Users/alice/Stats/s", {{"n", 1}});
    EXPECT_EQ(deliveries, 1) << "an unchanged document is not delivered again";
    const auto after = store->get("alice", "Users/alice/Stats/s");
    ASSERT_TRUE(after);
    EXPECT_EQ(after->updateTime, before->updateTime);
    EXPECT_EQ(after->version, before->version);

    store->set("alice", "Users/alice/Stats/s", {{"tokens", {{"device", "t2"}}}}, true);
    EXPECT_EQ(deliveries, 2);
}

TEST_F(DocumentStoreTest, QueryListenerDeliversOncePerCommitThatChangesItsResult)
{
    store->set("alice", "Routines/r1", {{"uid", "alice"}, {"n", 1}});
    std::vector<std::vector<std::string>> seen;
    store->listenQuery("alice", {.collection = "Routines", .orderBy = {{"n"}}},
                       [&](const std::vector<StoredDocument> &documents) {
                           std::vector<std::string> ids;
                           for (const auto &document : documents)
                               ids.push_back(document.id());
                           seen.push_back(ids);
                       },
                       {});
    store->commit("alice", {{DocumentWrite::Kind::set, "Routines/r2", {{"uid", "alice"}, {"n", 0}}},
                            {DocumentWrite::Kind::set, "Routines/r3", {{"uid", "alice"}, {"n", 2}}}});
    store->set("carol", "Routines/c1", {{"uid", "carol"}, {"n", 0}});
    store->set("alice", "Users/alice/Routines/x", {{"uid", "alice"}, {"n", 0}});
    store->update("alice", "Routines/r1", {{"n", 5}});
    using Ids = std::vector<std::string>;
    EXPECT_EQ(seen, (std::vector<Ids>{{"r1"}, {"r2", "r1", "r3"}, {"r2", "r3", "r1"}}));
}

namespace {

/// Everything a reader is given of a page, numbers with their kinds.
std::vector<std::string> shown(const std::vector<StoredDocument> &documents)
{
    std::vector<std::string> lines;
    for (const auto &document : documents)
        lines.push_back(document.path + " " + test_support::withKinds(document.data) + " " +
                        std::to_string(document.createTime) + " " + std::to_string(document.updateTime) + " " +
                        std::to_string(document.version) + (document.partial ? " partial" : ""));
    return lines;
}

} // namespace

TEST_F(DocumentStoreTest, QueryListenerIsShownWhatAFreshQueryReturnsAfterEveryCommit)
{
    // Members of one organisation see each other's user documents in part; the routines are the caller's own.
    serverSet("Users/bob", {{"username", "bob"}, {"n", int64_t(4)}});
    const std::vector<std::pair<std::string, DocumentQuery>> queries{
        {"alice", {.collection = "Routines", .filters = {{"uid", "==", "alice"}}, .orderBy = {{"n", true}}, .limit = 3}},
        {"alice", {.collection = "Routines", .filters = {{"uid", "==", "alice"}}, .orderBy = {{"n"}}, .limit = 2,
                   .limitToLast = true}},
        {"alice", {.collection = "Routines", .orderBy = {{"n"}}}},
        {"alice", {.collection = "Users", .orderBy = {{"username"}}}},
    };
    std::vector<std::vector<std::string>> last(queries.size());
    for (size_t i = 0; i < queries.size(); ++i)
        store->listenQuery(queries[i].first, queries[i].second,
                           [&last, i](const std::vector<StoredDocument> &documents) { last[i] = shown(documents); }, {});
    const auto routine = [](int64_t n, Json extra = Json::object()) {
        Json data{{"uid", "alice"}, {"n", n}, {"sets", {int64_t(1), int64_t(-1), 2.0}}};
        data.update(extra);
        return data;
    };
    using Kind = DocumentWrite::Kind;
    const std::vector<std::vector<DocumentWrite>> commits{
        {{Kind::set, "Routines/a", routine(1)}, {Kind::set, "Routines/b", routine(5)}},
        {{Kind::set, "Routines/c", routine(3)}, {Kind::set, "Routines/d", routine(4)}, {Kind::set, "Routines/e", routine(0)}},
        // Written twice in one commit: the second write is what stays.
        {{Kind::set, "Routines/c", routine(9)}, {Kind::set, "Routines/c", routine(2, {{"note", "second"}})}},
        {{Kind::update, "Routines/a", {{"n", int64_t(7)}, {"at", {{"__fieldValue", "serverTimestamp"}}},
                                      {"sets", {{"__fieldValue", "arrayUnion"}, {"elements", {int64_t(6)}}}}}}},
        {{Kind::update, "Routines/e", {{"n", {{"__fieldValue", "increment"}, {"operand", int64_t(6)}}}}}},
        {{Kind::set, "Routines/f", routine(8)}, {Kind::remove, "Routines/f", {}}},
        {{Kind::set, "Routines/b", {{"label", "merged"}}, true}},
        {{Kind::remove, "Routines/d", {}}},
        {{Kind::set, "Users/alice", {{"username", "alice"}, {"organizationId", "org1"}, {"name", "Alice"}}}},
    };
    const auto expectFresh = [&](const std::string &after) {
        for (size_t i = 0; i < queries.size(); ++i)
            EXPECT_EQ(last[i], shown(store->query(queries[i].first, queries[i].second))) << after << ", query " << i;
    };
    for (size_t c = 0; c < commits.size(); ++c) {
        now += 1000;
        store->commit("alice", commits[c]);
        expectFresh("commit " + std::to_string(c));
    }
    // Another member's document, which the caller is shown in part.
    serverSet("Users/bob", {{"username", "bobby"}, {"n", int64_t(6)}});
    expectFresh("the server's write");
    // The pages must have held something, or the comparison shows nothing.
    EXPECT_EQ(last[0].size(), 3u);
    ASSERT_EQ(last[3].size(), 2u);
    EXPECT_TRUE(last[3][1].ends_with(" partial")) << last[3][1];
}

TEST_F(DocumentStoreTest, ListenerEndsWithAnErrorWhenAccessIsWithdrawn)
{
    store->set("bob", "Routines/shared", {{"uid", "bob"}, {"organizationId", "org1"}, {"availability", "public"}});
    int deliveries = 0;
    std::vector<std::string> errors;
    store->listenDocument("alice", "Routines/shared", [&](const auto &) { ++deliveries; },
                          [&](const BackendError &e) { errors.push_back(e.code()); });
    serverSet("Users/alice", {{"organizationId", "org2"}});
    store->update("bob", "Routines/shared", {{"n", 1}});
    EXPECT_EQ(deliveries, 1);
    EXPECT_EQ(errors, std::vector<std::string>{"permission-denied"});
    EXPECT_EQ(store->listenerCount(), 0u);

    // A listener that is refused at once never delivers a state.
    store->listenDocument("carol", "Users/alice/Stats/s", [&](const auto &) { ++deliveries; },
                          [&](const BackendError &e) { errors.push_back(e.code()); });
    EXPECT_EQ(deliveries, 1);
    EXPECT_EQ(errors.back(), "permission-denied");
}

TEST_F(DocumentStoreTest, AKilledWriterLeavesNoTornDocument)
{
    store.reset();
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The child writes batches that keep two documents equal until it is killed mid-write.
        DocumentStore writer(fileName());
        const std::string payload(20000, 'p');
        for (int64_t n = 1;; ++n)
            writer.commit("alice", {{DocumentWrite::Kind::set, "Users/alice/Pair/a", {{"n", n}, {"payload", payload}}},
                                    {DocumentWrite::Kind::set, "Users/alice/Pair/b", {{"n", n}, {"payload", payload}}}});
    }
    reopen();
    ASSERT_TRUE(waitUntilWritten());
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));

    reopen();
    const Json a = dataOf("Users/alice/Pair/a");
    const Json b = dataOf("Users/alice/Pair/b");
    EXPECT_GT(a["n"].get<int64_t>(), 0);
    EXPECT_EQ(a["n"], b["n"]);
    EXPECT_EQ(a["payload"].get<std::string>().size(), 20000u);
    EXPECT_EQ(b["payload"].get<std::string>().size(), 20000u);
}

TEST_F(DocumentStoreTest, AListenerShownADocumentLearnsThatItWasDeleted)
{
    store->set("alice", "Posts/p1", {{"creatorUid", "alice"}});
    std::vector<Json> seen;
    std::vector<std::string> errors;
    store->listenDocument(
        "alice", "Posts/p1", [&](const std::optional<StoredDocument> &document) { seen.push_back(document ? document->data : Json()); },
        [&](const BackendError &e) { errors.push_back(e.code()); });
    store->remove("alice", "Posts/p1");
    EXPECT_EQ(seen, (std::vector<Json>{{{"creatorUid", "alice"}}, Json()}));
    EXPECT_TRUE(errors.empty());

    // Created again by another, it is refused as any document the caller may not read.
    store->set("carol", "Posts/p1", {{"creatorUid", "carol"}});
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_EQ(errors, std::vector<std::string>{"permission-denied"});
}
