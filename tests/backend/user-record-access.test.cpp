#include "document-store-fixture.h"

#include <algorithm>

using namespace movara::backend;
using namespace movara::backend::test_support;

namespace {

/// How much of alice's record a caller sees.
enum class Sight { none, peer, whole };

/// alice's record as the server keeps it, and the part of it that other members of her organisation see.
/// bob is a member of alice's organisation org1 and dave coaches it; mia is a member and owen a coach of org2;
/// erin administers.
class UserRecordTest : public DocumentStoreTest {
protected:
    void SetUp() override
    {
        DocumentStoreTest::SetUp();
        serverSet("Users/alice", {{"username", "alice.a"},
                                  {"userImageUrl", "https://cdn.example/alice.png"},
                                  {"isArchived", false},
                                  {"email", "alice@example.com"},
                                  {"weight", 61},
                                  {"questionnaire", {{"goal", "strength"}}},
                                  {"fcmTokens", {{"phone", "t1"}}},
                                  {"allowedReviewSubmissions", 2}});
        serverSet("Users/dave", {{"organizationId", "org1"}, {"isCoach", true}});
        serverSet("Users/mia", {{"organizationId", "org2"}});
        serverSet("Users/owen", {{"organizationId", "org2"}, {"isCoach", true}});
        serverSet("Users/erin", {{"isAdmin", true}});
    }

    static Json peerPart()
    {
        return Json{{"username", "alice.a"}, {"userImageUrl", "https://cdn.example/alice.png"}, {"isArchived", false}};
    }

    Json sightOf(Sight sight) { return sight == Sight::whole ? storedData("Users/alice") : sight == Sight::peer ? peerPart() : Json(); }

    /// alice's document in a result; null when it is not there.
    static Json aliceIn(const std::vector<StoredDocument> &documents)
    {
        const auto found = std::find_if(documents.begin(), documents.end(),
                                         [](const StoredDocument &d) { return d.path == "Users/alice"; });
        return found == documents.end() ? Json() : found->data;
    }

    std::vector<std::string> idsOf(const std::string &uid, const DocumentQuery &query)
    {
        std::vector<std::string> ids;
        for (const auto &document : store->query(uid, query))
            ids.push_back(document.id());
        return ids;
    }
};

struct CallerCase {
    const char *name;
    const char *uid;
    Sight sight;

    friend void PrintTo(const CallerCase &c, std::ostream *out) { *out << c.name; }
};

class UserRecordAccess : public UserRecordTest, public ::testing::WithParamInterface<CallerCase> {};

TEST_P(UserRecordAccess, EveryReadShowsTheSamePartAndOnlyWholeReadersWrite)
{
    const CallerCase &c = GetParam();
    const Json seen = sightOf(c.sight);
    const std::string refused = c.sight == Sight::none ? "permission-denied" : "";

    std::optional<StoredDocument> got;
    EXPECT_EQ(errorCode([&] { got = store->get(c.uid, "Users/alice"); }), refused);
    EXPECT_EQ(got ? got->data : Json(), seen) << "get";
    EXPECT_EQ(aliceIn(store->query(c.uid, {.collection = "Users"})), seen) << "query";
    EXPECT_EQ(aliceIn(store->query(c.uid, {.collection = "Users", .collectionGroup = true})), seen) << "group query";
    const DocumentQuery byName{.collection = "Users", .filters = {{"username", "==", "alice.a"}}};
    EXPECT_EQ(store->count(c.uid, byName), c.sight == Sight::none ? 0 : 1) << "count";
    EXPECT_EQ(store->count(c.uid, {.collection = "Users", .collectionGroup = true, .filters = byName.filters}),
              c.sight == Sight::none ? 0 : 1)
        << "group count";

    std::vector<Json> documentSeen;
    std::vector<Json> querySeen;
    std::vector<std::string> errors;
    store->listenDocument(
        c.uid, "Users/alice", [&](const std::optional<StoredDocument> &d) { documentSeen.push_back(d ? d->data : Json()); },
        [&](const BackendError &e) { errors.push_back(e.code()); });
    store->listenQuery(c.uid, {.collection = "Users"}, [&](const auto &documents) { querySeen.push_back(aliceIn(documents)); },
                       [&](const BackendError &e) { errors.push_back(e.code()); });
    EXPECT_EQ(documentSeen, c.sight == Sight::none ? std::vector<Json>{} : std::vector<Json>{seen}) << "listen";
    EXPECT_EQ(querySeen, std::vector<Json>{seen}) << "listen to a query";
    EXPECT_EQ(errors, c.sight == Sight::none ? std::vector<std::string>{"permission-denied"} : std::vector<std::string>{});

    const bool writes = c.sight == Sight::whole;
    Json replaced = storedData("Users/alice");
    replaced["username"] = "set";
    const std::vector<std::pair<const char *, std::function<void()>>> writeCalls = {
        {"set", [&] { store->set(c.uid, "Users/alice", replaced); }},
        {"merge", [&] { store->set(c.uid, "Users/alice", {{"username", "merged"}}, true); }},
        {"update", [&] { store->update(c.uid, "Users/alice", {{"username", "updated"}}); }},
        {"merge a new field", [&] { store->set(c.uid, "Users/alice", {{"nickname", "pwned"}}, true); }},
    };
    for (const auto &[name, call] : writeCalls) {
        SCOPED_TRACE(name);
        const Json before = storedData("Users/alice");
        EXPECT_EQ(errorCode(call), writes ? "" : "permission-denied");
        if (!writes) {
            EXPECT_EQ(storedData("Users/alice"), before) << "a refused write changes nothing";
        }
    }
    if (writes) {
        EXPECT_EQ(storedData("Users/alice")["username"], "updated");
        EXPECT_EQ(storedData("Users/alice")["nickname"], "pwned");
    }
}

INSTANTIATE_TEST_SUITE_P(, UserRecordAccess,
                         ::testing::Values(CallerCase{"the user", "alice", Sight::whole},
                                           CallerCase{"a member of the organisation", "bob", Sight::peer},
                                           CallerCase{"a coach of the organisation", "dave", Sight::whole},
                                           CallerCase{"a member of another organisation", "mia", Sight::none},
                                           CallerCase{"a coach of another organisation", "owen", Sight::none},
                                           CallerCase{"an administrator", "erin", Sight::whole}),
                         [](const auto &info) { return std::string(info.param.uid); });

/// Both ways of planning queries, which decide a peer's rows apart.
class PeerQueries : public UserRecordTest, public ::testing::WithParamInterface<DocumentStore::QueryPlanning> {
protected:
    void SetUp() override
    {
        UserRecordTest::SetUp();
        store = std::make_unique<DocumentStore>(fileName(), AccessRules::standard(), [this]() { return now; }, GetParam());
        serverSet("Users/bob", {{"username", "bob.b"}, {"weight", 90}});
    }
};

TEST_P(PeerQueries, AFieldAPeerDoesNotSeeMatchesNothingOfAPeersRecord)
{
    const DocumentQuery heavy{.collection = "Users", .filters = {{"weight", ">", 50}}};
    EXPECT_EQ(idsOf("bob", heavy), std::vector<std::string>{"bob"}) << "only the own record";
    EXPECT_EQ(idsOf("dave", heavy), (std::vector<std::string>{"alice", "bob"}));
    EXPECT_EQ(store->count("bob", heavy), 1);
    EXPECT_EQ(store->count("bob", {.collection = "Users", .collectionGroup = true, .filters = heavy.filters}), 1);

    const DocumentQuery byWeight{.collection = "Users", .orderBy = {{"weight"}}};
    EXPECT_EQ(idsOf("bob", byWeight), std::vector<std::string>{"bob"});
    EXPECT_EQ(idsOf("bob", {.collection = "Users", .filters = {{"organizationId", "==", "org1"}}}),
              std::vector<std::string>{"bob"});
    EXPECT_EQ(idsOf("dave", {.collection = "Users", .filters = {{"organizationId", "==", "org1"}}}),
              (std::vector<std::string>{"alice", "bob", "dave"}));
    EXPECT_EQ(idsOf("bob", {.collection = "Users", .filters = {{"allowedReviewSubmissions", "==", 2}}}),
              std::vector<std::string>{});

    // A peer's record as a cursor gives the values the peer sees, so it cannot place the caller's own rows
    // against a hidden value.
    DocumentQuery afterAlice = byWeight;
    afterAlice.start = QueryCursor{.documentPath = "Users/alice"};
    EXPECT_EQ(errorCode([&] { store->query("bob", afterAlice); }), "invalid-argument");
    EXPECT_EQ(idsOf("dave", afterAlice), std::vector<std::string>{"bob"});

    const DocumentQuery byName{.collection = "Users", .orderBy = {{"username"}}};
    const auto named = store->query("bob", byName);
    ASSERT_EQ(named.size(), 2u);
    EXPECT_EQ(named[0].data, peerPart()) << "fields peers see find and order peers' records";
    EXPECT_EQ(named[1].data, storedData("Users/bob"));
}

INSTANTIATE_TEST_SUITE_P(, PeerQueries,
                         ::testing::Values(DocumentStore::QueryPlanning::indexed, DocumentStore::QueryPlanning::scan),
                         [](const auto &info) {
                             return info.param == DocumentStore::QueryPlanning::indexed ? "indexed" : "scan";
                         });

/// A lookup of alice's record by e-mail: who asks, with which filter on "email", and whether it is answered
/// (with what the caller reaches of her record) or refused. Organisation org1 holds a form alice sent it
/// under her address; org2 holds one from "zoe@example.com".
struct ContactLookupCase {
    const char *name;
    const char *uid;
    FieldFilter filter;
    bool answered;

    friend void PrintTo(const ContactLookupCase &c, std::ostream *out) { *out << c.name; }
};

class UserContactLookup : public UserRecordTest, public ::testing::WithParamInterface<ContactLookupCase> {
protected:
    void SetUp() override
    {
        UserRecordTest::SetUp();
        serverSet("Users/bob", {{"email", "bob@example.com"}});
        store->setContactHeld([](const std::string &organization, const std::string &email) {
            return (organization == "org1" && email == "alice@example.com") || (organization == "org2" && email == "zoe@example.com");
        });
    }
};

TEST_P(UserContactLookup, IsAnsweredOnlyToAdministratorsTheOwnerAndCoachesOfAnOrganisationHoldingTheAddress)
{
    const ContactLookupCase &c = GetParam();
    const DocumentQuery lookup{.collection = "Users", .filters = {c.filter}, .limit = 1};
    std::vector<StoredDocument> found;
    EXPECT_EQ(errorCode([&] { found = store->query(c.uid, lookup); }), c.answered ? "" : "permission-denied") << "query";
    EXPECT_EQ(errorCode([&] { store->count(c.uid, lookup); }), c.answered ? "" : "permission-denied") << "count";
    DocumentQuery group = lookup;
    group.collectionGroup = true;
    EXPECT_EQ(errorCode([&] { store->query(c.uid, group); }), c.answered ? "" : "permission-denied") << "group query";
    std::vector<std::string> errors;
    int deliveries = 0;
    store->listenQuery(c.uid, lookup, [&](const auto &) { ++deliveries; }, [&](const BackendError &e) { errors.push_back(e.code()); });
    EXPECT_EQ(deliveries, c.answered ? 1 : 0);
    EXPECT_EQ(errors, c.answered ? std::vector<std::string>{} : std::vector<std::string>{"permission-denied"}) << "listen";
    if (c.answered && c.filter.value == "alice@example.com") {
        ASSERT_EQ(found.size(), 1u);
        EXPECT_EQ(found[0].id(), "alice");
    }
}

INSTANTIATE_TEST_SUITE_P(
    , UserContactLookup,
    ::testing::Values(
        ContactLookupCase{"coachOfTheOrganisationHoldingTheAddress", "dave", {"email", "==", "alice@example.com"}, true},
        ContactLookupCase{"coachOfAnotherOrganisation", "owen", {"email", "==", "alice@example.com"}, false},
        ContactLookupCase{"memberOfTheOrganisationHoldingTheAddress", "bob", {"email", "==", "alice@example.com"}, false},
        ContactLookupCase{"theOwnerOfTheAddress", "alice", {"email", "==", "alice@example.com"}, true},
        ContactLookupCase{"aMemberAskingForTheirOwnAddress", "bob", {"email", "==", "bob@example.com"}, true},
        ContactLookupCase{"anAdministrator", "erin", {"email", "==", "alice@example.com"}, true},
        ContactLookupCase{"coachAskingForAnAddressNoFormOfTheirsNames", "dave", {"email", "==", "zoe@example.com"}, false},
        ContactLookupCase{"coachAskingForARangeOfAddresses", "dave", {"email", ">=", "a"}, false},
        ContactLookupCase{"coachAskingForSeveralAddresses", "dave", {"email", "in", Json::array({"alice@example.com"})}, false},
        ContactLookupCase{"anAdministratorAskingForARange", "erin", {"email", ">=", "a"}, true}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(UserRecordTest, AListenerWhoseCallerLosesTheCoachRoleHearsLaterChangesAsAPeer)
{
    std::vector<Json> seen;
    store->listenQuery("dave", {.collection = "Users"}, [&](const auto &documents) { seen.push_back(aliceIn(documents)); },
                       {});
    ASSERT_EQ(seen, std::vector<Json>{storedData("Users/alice")});

    serverSet("Users/dave", {{"isCoach", false}});
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen.back(), peerPart()) << "the listener reads as the caller is now";

    now += 1000;
    serverSet("Users/alice", {{"weight", 63}});
    EXPECT_EQ(seen.size(), 2u) << "a change of a field that peers do not see is not delivered to a former coach";
    serverSet("Users/alice", {{"username", "alice.c"}});
    ASSERT_EQ(seen.size(), 3u);
    Json renamed = peerPart();
    renamed["username"] = "alice.c";
    EXPECT_EQ(seen.back(), renamed);
}

TEST_F(UserRecordTest, APeersListenersHearNothingOfHiddenChanges)
{
    std::vector<Json> document;
    std::vector<Json> query;
    std::vector<std::string> errors;
    const auto onError = [&](const BackendError &e) { errors.push_back(e.code()); };
    store->listenDocument("bob", "Users/alice", [&](const auto &d) { document.push_back(d ? d->data : Json()); }, onError);
    store->listenQuery("bob", {.collection = "Users"}, [&](const auto &documents) { query.push_back(aliceIn(documents)); },
                       onError);
    int coachDeliveries = 0;
    store->listenDocument("dave", "Users/alice", [&](const auto &) { ++coachDeliveries; }, {});
    const auto first = store->get("bob", "Users/alice");
    ASSERT_TRUE(first);

    now += 1000;
    serverSet("Users/alice", {{"weight", 62}, {"fcmTokens", {{"laptop", "t2"}}}});
    EXPECT_EQ(coachDeliveries, 2);
    EXPECT_EQ(document.size(), 1u) << "no delivery tells a peer when a hidden field changed";
    EXPECT_EQ(query.size(), 1u);
    const auto later = store->get("bob", "Users/alice");
    ASSERT_TRUE(later);
    EXPECT_EQ(later->updateTime, first->createTime) << "nor does the update time";
    EXPECT_EQ(later->updateTime, first->updateTime);

    serverSet("Users/alice", {{"username", "alice.b"}});
    Json renamed = peerPart();
    renamed["username"] = "alice.b";
    EXPECT_EQ(document, (std::vector<Json>{peerPart(), renamed}));
    EXPECT_EQ(query, (std::vector<Json>{peerPart(), renamed}));

    serverSet("Users/alice", {{"organizationId", "org2"}});
    EXPECT_EQ(query.back(), Json()) << "a member who leaves leaves the result";
    EXPECT_EQ(errors, std::vector<std::string>{"permission-denied"});
    EXPECT_EQ(document.size(), 2u);
}

} // namespace
