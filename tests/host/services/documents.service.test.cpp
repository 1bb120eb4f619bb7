#include "backend-services-fixture.h"
#include "embedding/json-message-codec.h"
#include "sdk/auth-client.h"
#include "sdk/document-database.h"
#include "sdk/field-value.h"

#include <limits>
#include <optional>

using namespace movara;
using movara::test_support::settled;
using movara::test_support::waitFor;
using movara::test_support::waitUntil;

namespace {

/// The App's document client over the real channels to the host's documents service, on a temporary store.
class DocumentsServiceTest : public movara::test_support::BackendServicesTest {
protected:
    DocumentDatabase db{appMessenger};

    void SetUp() override
    {
        backend.setCurrentUid("alice");
        serverSet("Users/alice", {{"organizationId", "org1"}});
    }
};

std::vector<std::string> idsOf(const QuerySnapshot &snapshot)
{
    std::vector<std::string> ids;
    for (const auto &doc : snapshot.docs)
        ids.push_back(doc.id);
    return ids;
}

TEST_F(DocumentsServiceTest, ReadsAndWritesEveryFormOverTheChannels)
{
    const auto entries = db.collection("Users/alice/ExerciseEntries");
    settled(entries.doc("e1").set({{"reps", 5}, {"at", FieldValue::serverTimestamp()}}));
    settled(entries.doc("e1").set({{"weight", 20.5}}, true));
    settled(entries.doc("e1").update({{"reps", FieldValue::increment(2)}, {"tags", FieldValue::arrayUnion({"a"})}}));
    const DocumentSnapshot e1 = settled(entries.doc("e1").get());
    ASSERT_TRUE(e1.exists);
    EXPECT_EQ(e1.id, "e1");
    EXPECT_EQ(e1.data["reps"], 7);
    EXPECT_EQ(e1.data["weight"], 20.5);
    EXPECT_EQ(e1.data["tags"], (Json{"a"}));
    EXPECT_TRUE(e1.data["at"].is_number_integer());

    const DocumentReference added = settled(entries.add({{"reps", 1}}));
    EXPECT_EQ(added.parent().path(), entries.path());
    settled(db.batch().set(entries.doc("e2"), {{"reps", 3}}).remove(added).update(entries.doc("e1"), {{"reps", 9}}).commit());

    EXPECT_EQ(idsOf(settled(entries.orderBy("reps", true).get())), (std::vector<std::string>{"e1", "e2"}));
    EXPECT_EQ(idsOf(settled(entries.where("reps", "<", 5).get())), std::vector<std::string>{"e2"});
    EXPECT_EQ(settled(entries.where("reps", ">", 0).count()), 2);
    EXPECT_EQ(idsOf(settled(entries.orderBy("reps").startAfterDocument(settled(entries.doc("e2").get())).get())),
              std::vector<std::string>{"e1"});
    EXPECT_EQ(idsOf(settled(db.collectionGroup("ExerciseEntries").limit(1).get())), std::vector<std::string>{"e1"});

    settled(entries.doc("e1").remove());
    EXPECT_FALSE(settled(entries.doc("e1").get()).exists);
}

// Choosing which cursors a new one replaces once read a list that was already gone in an optimised build.
TEST_F(DocumentsServiceTest, APagedQueryWithACursorReturnsTheSecondPage)
{
    const auto sets = db.collection("Users/alice/Sets");
    for (int i = 1; i <= 5; ++i)
        settled(sets.doc("s" + std::to_string(i)).set({{"n", i}}));
    const auto byN = sets.orderBy("n").limit(2);
    const QuerySnapshot first = settled(byN.get());
    ASSERT_EQ(idsOf(first), (std::vector<std::string>{"s1", "s2"}));
    EXPECT_EQ(idsOf(settled(byN.startAfterDocument(first.docs.back()).get())), (std::vector<std::string>{"s3", "s4"}));

    // Steps on a query kept for later leave it as it was; the same steps on a query given up take its spec
    // over and build the same query.
    EXPECT_EQ(idsOf(settled(byN.limit(3).get())), (std::vector<std::string>{"s1", "s2", "s3"}));
    EXPECT_FALSE(byN.spec().contains("startAfter"));
    EXPECT_EQ(byN.spec()["limit"], 2);
    Query givenUp = sets.orderBy("n");
    const Query chained = std::move(givenUp).limit(2);
    EXPECT_EQ(chained.spec(), byN.spec());

    // A new cursor replaces the one at its own end and keeps the other.
    const auto moved = sets.orderBy("n").startAt({1}).endAt({4}).startAfter({2}).endBefore({5}).startAt({3});
    EXPECT_FALSE(moved.spec().contains("startAfter"));
    EXPECT_FALSE(moved.spec().contains("endAt"));
    EXPECT_EQ(idsOf(settled(moved.get())), (std::vector<std::string>{"s3", "s4"}));
}

// A page of documents is written into the reply straight from the store: its bytes must be those of the
// snapshot as JSON, every value kept (nulls, integers of any size, reals, flags, texts, nested maps, lists),
// and the App, its listeners included, must read the documents the store holds.
TEST_F(DocumentsServiceTest, AQueryCarriesEveryValueAsStored)
{
    backend::Json values = backend::Json::object();
    values["zeta"] = nullptr;
    values["largest"] = std::numeric_limits<int64_t>::max();
    values["count"] = 3;
    values["below"] = -(int64_t(1) << 35);
    values["half"] = 0.5;
    values["on"] = true;
    values["name"] = "\xC3\xA4\n\"quoted\"";
    values["nested"] = {{"b", {{"pages", {1, nullptr, "x"}}}}, {"a", backend::Json::object()}};
    values["items"] = backend::Json::array({2, 1.25, backend::Json::array({false}), nullptr});
    serverSet("Users/alice/Values/v1", values);
    serverSet("Users/alice/Values/v2", {{"count", 4}});
    const Json spec = db.collection("Users/alice/Values").orderBy("count").spec();

    backend::Json expected;
    bool read = false;
    backend.run<backend::Json>(
        [this, spec] {
            backend::Json list = backend::Json::array();
            for (const auto &document : backend.documents().query("alice", backend::DocumentQuery::fromJson(spec)))
                list.push_back({{"createTime", document.createTime}, {"data", document.data}, {"exists", true},
                                {"id", document.id()}, {"path", document.path}, {"updateTime", document.updateTime}});
            return backend::Json{{"documents", list}};
        },
        [&](backend::Json value) { expected = std::move(value); read = true; },
        [&](const backend::BackendError &error) { ADD_FAILURE() << error.what(); read = true; });
    ASSERT_TRUE(waitUntil([&] { return read; }));
    ASSERT_EQ(expected["documents"].size(), 2u);
    ASSERT_EQ(expected["documents"][0]["data"], values);

    std::vector<uint8_t> replied;
    bool answered = false;
    appMessenger.send(host::DocumentsService::kChannel, embedding::jsonCodec::encodeMethodCall("query", Json{{"query", spec}}),
                      [&](const uint8_t *data, size_t size) {
                          replied.assign(data, data + size);
                          answered = true;
                      });
    ASSERT_TRUE(waitUntil([&] { return answered; }));
    EXPECT_EQ(replied, embedding::jsonCodec::encodeSuccessEnvelope(expected));

    const Json carried = embedding::jsonCodec::decodeEnvelope(replied.data(), replied.size());
    const auto sameDocuments = [&](const QuerySnapshot &snapshot) {
        ASSERT_EQ(snapshot.docs.size(), 2u);
        for (size_t i = 0; i < 2; ++i) {
            EXPECT_EQ(snapshot.docs[i].path, expected["documents"][i]["path"].get<std::string>());
            EXPECT_EQ(snapshot.docs[i].data, carried["documents"][i]["data"]);
            EXPECT_EQ(snapshot.docs[i].createTime, expected["documents"][i]["createTime"].get<int64_t>());
        }
    };
    sameDocuments(settled(db.collection("Users/alice/Values").orderBy("count").get()));
    std::optional<QuerySnapshot> event;
    auto listener = db.collection("Users/alice/Values").orderBy("count").snapshots([&](const QuerySnapshot &s) { event = s; });
    ASSERT_TRUE(waitUntil([&] { return event.has_value(); }));
    sameDocuments(*event);
}

TEST_F(DocumentsServiceTest, FailuresReachTheAppWithTheStoreCode)
{
    backend.setCurrentUid("carol");
    settled(db.doc("Users/carol/Notes/n").set({{"a", 1}}));
    backend.setCurrentUid("alice");
    EXPECT_EQ(failureCode(db.doc("Users/carol/Notes/n").get()), "permission-denied");
    EXPECT_EQ(failureCode(db.doc("Users/alice/Notes/missing").update({{"a", 1}})), "not-found");
    EXPECT_EQ(failureCode(db.doc("Users/alice/../carol").get()), "invalid-argument");
    EXPECT_EQ(failureCode(db.collection("Users/alice/Notes").where("a", "like", 1).get()), "invalid-argument");
    backend.setCurrentUid("");
    EXPECT_EQ(failureCode(db.doc("Users/alice").get()), "unauthenticated");
}

// Reads and writes are answered on the worker as soon as they are read; they must still run after the calls
// sent before them, whichever service those went to.
TEST_F(DocumentsServiceTest, ACallSentWithoutWaitingRunsAfterTheCallsSentBeforeIt)
{
    AuthClient auth{appMessenger};
    const AuthUser ann = settled(auth.signUp("ann@example.com", "secret1"));
    const DocumentReference note = db.doc("Users/" + ann.uid + "/Notes/n");
    settled(note.set({{"text", "first"}}));

    struct Row {
        const char *what;
        std::function<void()> sendFirst;
        std::string code;
        std::string text;
    };
    const std::vector<Row> rows = {
        {"a sign-out", [&] { auth.signOut(); }, "unauthenticated", ""},
        {"a sign-in", [&] { auth.signIn("ann@example.com", "secret1"); }, "", "first"},
        {"a sign-out, then a write", [&] { auth.signOut(); note.set({{"text", "lost"}}); }, "unauthenticated", ""},
        {"a sign-in, then a write",
         [&] {
             auth.signIn("ann@example.com", "secret1");
             note.set({{"text", "second"}});
         },
         "", "second"},
        {"a write, then a second", [&] { note.set({{"text", "third"}}); note.update({{"text", "fourth"}}); }, "", "fourth"},
    };
    for (const Row &row : rows) {
        // Nothing is awaited between the calls of a row and the read.
        row.sendFirst();
        const QFuture<DocumentSnapshot> read = note.get();
        const std::string code = failureCode(read);
        EXPECT_EQ(code, row.code) << row.what;
        if (code.empty() && row.code.empty())
            EXPECT_EQ(read.result().data.value("text", ""), row.text) << row.what;
    }
}

TEST_F(DocumentsServiceTest, ListenersDeliverCurrentStateThenChangesUntilCancelled)
{
    const auto doc = db.doc("Users/alice/Stats/s");
    std::vector<Json> docEvents;
    auto docListener = doc.snapshots([&](const DocumentSnapshot &s) { docEvents.push_back(s.exists ? s.data : Json()); });
    std::vector<std::vector<std::string>> queryEvents;
    auto queryListener = db.collection("Users/alice/Stats").orderBy("n").snapshots(
        [&](const QuerySnapshot &s) { queryEvents.push_back(idsOf(s)); });
    ASSERT_TRUE(waitUntil([&] { return docEvents.size() == 1 && queryEvents.size() == 1; }));
    EXPECT_EQ(docEvents[0], Json());
    EXPECT_TRUE(queryEvents[0].empty());

    settled(doc.set({{"n", 1}}));
    ASSERT_TRUE(waitUntil([&] { return docEvents.size() == 2 && queryEvents.size() == 2; }));
    EXPECT_EQ(docEvents[1], (Json{{"n", 1}}));
    EXPECT_EQ(queryEvents[1], std::vector<std::string>{"s"});

    docListener->cancel();
    settled(db.doc("Users/alice/Stats/t").set({{"n", 0}}));
    settled(doc.update({{"n", 2}}));
    ASSERT_TRUE(waitUntil([&] { return queryEvents.size() == 4; }));
    EXPECT_EQ(queryEvents[3], (std::vector<std::string>{"t", "s"}));
    movara::test_support::drainEvents();
    EXPECT_EQ(docEvents.size(), 2u) << "no delivery after cancel";
}

TEST_F(DocumentsServiceTest, AListenerStartsWhereItWasAskedForAmongTheCallsAndACancelBeforeItsStreamEndsIt)
{
    // The write is asked for right after the listener, before the App has had a turn to open its stream:
    // the listener's first state is the one before the write, and the write comes as a change.
    const auto doc = db.doc("Users/alice/Stats/s");
    std::vector<Json> events;
    auto listener = doc.snapshots([&](const DocumentSnapshot &s) { events.push_back(s.exists ? s.data : Json()); });
    const QFuture<void> written = doc.set({{"n", 1}});
    ASSERT_TRUE(waitUntil([&] { return events.size() == 2; })) << events.size() << " events";
    EXPECT_EQ(events[0], Json());
    EXPECT_EQ(events[1], (Json{{"n", 1}}));
    settled(written);

    const auto storeListeners = [this] {
        std::optional<size_t> count;
        backend.run<size_t>([this] { return backend.documents().listenerCount(); }, [&](size_t n) { count = n; },
                            [&](const backend::BackendError &) { count = 0; });
        EXPECT_TRUE(waitUntil([&] { return count.has_value(); }));
        return count.value_or(0);
    };
    const size_t running = storeListeners();
    auto cancelled = db.collection("Users/alice/Stats").snapshots([](const QuerySnapshot &) {});
    cancelled->cancel();
    // The App sends the cancel once "listen" is answered, behind a read asked for meanwhile: a second read,
    // asked for after that one's answer, reaches the store after the cancel. Counted any earlier, the store
    // may not have taken the listener up yet, or may hold it still.
    settled(doc.get());
    settled(doc.get());
    EXPECT_EQ(storeListeners(), running) << "a listener cancelled before its stream opened";
}

TEST_F(DocumentsServiceTest, NobodyJoinsAnOrganisationOrGainsARoleByWritingTheirOwnDocument)
{
    serverSet("Routines/o2", {{"uid", "zed"}, {"organizationId", "org2"}});
    const auto own = db.doc("Users/alice");
    EXPECT_EQ(failureCode(own.set({{"organizationId", "org2"}}, true)), "permission-denied");
    EXPECT_EQ(failureCode(own.update({{"isCoach", true}})), "permission-denied");
    EXPECT_EQ(failureCode(db.doc("Routines/o2").get()), "permission-denied");
    EXPECT_TRUE(settled(db.collection("Routines").get()).docs.empty());
    settled(own.set({{"organizationId", "org1"}, {"name", "Alice"}}, true));
    EXPECT_EQ(settled(own.get()).data["name"], "Alice");
}

TEST_F(DocumentsServiceTest, ADeepFieldPathIsRefusedAndOthersQueriesAndListenersKeepWorking)
{
    serverSet("Users/bob", {{"organizationId", "org1"}});
    settled(db.doc("Posts/p").set({{"creatorUid", "alice"}, {"organizationId", "org1"}, {"title", "t"}}));
    const auto posts = db.collection("Posts");
    std::vector<std::vector<std::string>> events;
    std::vector<std::string> errors;
    auto listener = posts.snapshots([&](const QuerySnapshot &s) { events.push_back(idsOf(s)); },
                                    [&](const std::exception &e) { errors.push_back(e.what()); });
    ASSERT_TRUE(waitUntil([&] { return events.size() == 1; }));

    backend.setCurrentUid("bob");
    std::string deepPath = "title";
    for (int segment = 1; segment < 2001; ++segment)
        deepPath += ".a";
    EXPECT_EQ(failureCode(db.doc("Posts/p").update({{deepPath, 1}})), "invalid-argument");
    settled(db.doc("Posts/q").set({{"creatorUid", "bob"}, {"organizationId", "org1"}}));

    backend.setCurrentUid("alice");
    EXPECT_EQ(settled(db.doc("Posts/p").get()).data["title"], "t");
    EXPECT_EQ(idsOf(settled(posts.where("title", "==", "t").get())), std::vector<std::string>{"p"});
    ASSERT_TRUE(waitUntil([&] { return events.size() == 2 || !errors.empty(); }));
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(events.back(), (std::vector<std::string>{"p", "q"}));
}

/// Another user's path, with or without a document there: every way of asking answers alike.
class AnotherUsersPath : public DocumentsServiceTest, public ::testing::WithParamInterface<const char *> {};

TEST_P(AnotherUsersPath, AnswersPermissionDeniedWhetherOrNotTheDocumentExists)
{
    backend.setCurrentUid("carol");
    settled(db.doc("Users/carol/Notes/n").set({{"a", 1}}));
    settled(db.doc("Routines/r").set({{"uid", "carol"}}));
    backend.setCurrentUid("alice");
    const auto doc = db.doc(GetParam());
    EXPECT_EQ(failureCode(doc.get()), "permission-denied");
    EXPECT_EQ(failureCode(doc.update({{"a", 2}})), "permission-denied");
    std::vector<std::string> errors;
    int events = 0;
    auto listener = doc.snapshots([&](const DocumentSnapshot &) { ++events; }, [&](const std::exception &e) {
        const auto *platform = dynamic_cast<const embedding::PlatformException *>(&e);
        errors.push_back(platform ? platform->code() : e.what());
    });
    ASSERT_TRUE(waitUntil([&] { return !errors.empty(); }));
    EXPECT_EQ(errors, std::vector<std::string>{"permission-denied"});
    EXPECT_EQ(events, 0);
}

INSTANTIATE_TEST_SUITE_P(, AnotherUsersPath,
                         ::testing::Values("Users/carol/Notes/n", "Users/carol/Notes/missing", "Users/dave/Notes/n",
                                           "Routines/r", "Routines/missing"));

} // namespace
