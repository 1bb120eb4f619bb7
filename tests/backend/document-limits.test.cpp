#include "case-name.h"
#include "document-store-fixture.h"

#include "backend/documents/document-limits.h"


using namespace movara::backend;
using namespace movara::backend::test_support;

namespace {

/// A value nested depth levels deep under the field "f1": {"f1": {"f2": ... {"f<depth>": 1}}}, or with lists.
Json nested(size_t depth, bool lists = false)
{
    Json value = 1;
    for (size_t level = depth; level > 1; --level)
        value = lists ? Json::array({value}) : Json{{"f" + std::to_string(level), value}};
    return Json{{"f1", value}};
}

std::string dottedPath(size_t segments)
{
    std::string path = "a";
    for (size_t i = 1; i < segments; ++i)
        path += ".a";
    return path;
}

/// A document whose stored text is exactly the given number of bytes: {"s":"..."}.
Json documentOfBytes(size_t bytes)
{
    return Json{{"s", std::string(bytes - 8, 'x')}};
}

struct LimitCase {
    const char *name;
    DocumentWrite write;
    bool accepted;

    friend void PrintTo(const LimitCase &c, std::ostream *out) { *out << c.name; }
};

class DocumentLimits : public DocumentStoreTest, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(DocumentLimits, AWriteIsAcceptedUpToTheLimitAndRefusedBeyondItWithoutEffect)
{
    const std::string path = "Users/alice/Limits/d";
    store->set("alice", path, {{"kept", true}});
    const LimitCase &c = GetParam();
    const std::string code = errorCode([&] { store->commit("alice", {c.write}); });
    EXPECT_EQ(code, c.accepted ? "" : "invalid-argument");
    EXPECT_EQ(storedData(path) == (Json{{"kept", true}}), !c.accepted) << "a refused write changes nothing";
}

using Kind = DocumentWrite::Kind;
const std::string kPath = "Users/alice/Limits/d";
INSTANTIATE_TEST_SUITE_P(
    , DocumentLimits,
    ::testing::Values(
        LimitCase{"document of 1 MiB", {Kind::set, kPath, documentOfBytes(documentLimits::kMaxDocumentBytes)}, true},
        LimitCase{"document over 1 MiB", {Kind::set, kPath, documentOfBytes(documentLimits::kMaxDocumentBytes + 1)}, false},
        LimitCase{"maps 20 deep", {Kind::set, kPath, nested(20)}, true},
        LimitCase{"maps 21 deep", {Kind::set, kPath, nested(21)}, false},
        LimitCase{"lists 20 deep", {Kind::set, kPath, nested(20, true)}, true},
        LimitCase{"lists 21 deep", {Kind::set, kPath, nested(21, true)}, false},
        LimitCase{"merged maps 21 deep", {Kind::set, kPath, nested(21), true}, false},
        LimitCase{"dotted path of 20 fields", {Kind::update, kPath, {{dottedPath(20), 1}}}, true},
        LimitCase{"dotted path of 21 fields", {Kind::update, kPath, {{dottedPath(21), 1}}}, false},
        LimitCase{"dotted path of 2,001 fields", {Kind::update, kPath, {{dottedPath(2001), 1}}}, false},
        LimitCase{"array union 20 deep", {Kind::update, kPath, {{"a", {{"__fieldValue", "arrayUnion"}, {"elements", {nested(18)}}}}}}, true},
        LimitCase{"array union 21 deep", {Kind::update, kPath, {{"a", {{"__fieldValue", "arrayUnion"}, {"elements", {nested(19)}}}}}}, false},
        LimitCase{"field name of 1,500 bytes", {Kind::set, kPath, {{std::string(1500, 'k'), 1}}}, true},
        LimitCase{"field name of 1,501 bytes", {Kind::set, kPath, {{std::string(1501, 'k'), 1}}}, false},
        LimitCase{"nested field path of 1,500 bytes", {Kind::set, kPath, {{std::string(750, 'k'), {{std::string(749, 'j'), 1}}}}}, true},
        LimitCase{"nested field path of 1,501 bytes", {Kind::set, kPath, {{std::string(750, 'k'), {{std::string(750, 'j'), 1}}}}}, false},
        LimitCase{"dotted field path of 1,501 bytes", {Kind::update, kPath, {{std::string(750, 'k') + "." + std::string(750, 'j'), 1}}}, false}),
    caseName<::testing::TestParamInfo<LimitCase>>);

TEST_F(DocumentStoreTest, ARequestOfMoreThanTenMibChangesNothing)
{
    const auto batchOf = [](size_t count) {
        std::vector<DocumentWrite> writes;
        for (size_t i = 0; i < count; ++i)
            writes.push_back({DocumentWrite::Kind::set, "Users/alice/Big/d" + std::to_string(i),
                              documentOfBytes(documentLimits::kMaxDocumentBytes - 64)});
        return writes;
    };
    EXPECT_EQ(errorCode([&] { store->commit("alice", batchOf(11)); }), "invalid-argument");
    EXPECT_EQ(storedData("Users/alice/Big/d0"), Json());
    EXPECT_EQ(errorCode([&] { store->commit("alice", batchOf(10)); }), "");
    EXPECT_EQ(store->count("alice", {.collection = "Users/alice/Big"}), 10);
}

TEST_F(DocumentStoreTest, ABatchWithOneWriteBeyondALimitChangesNothing)
{
    const std::vector<DocumentWrite> batch{{DocumentWrite::Kind::set, "Users/alice/B/fine", {{"n", 1}}},
                                           {DocumentWrite::Kind::set, "Users/alice/B/deep", nested(21)}};
    EXPECT_EQ(errorCode([&] { store->commit("alice", batch); }), "invalid-argument");
    EXPECT_EQ(storedData("Users/alice/B/fine"), Json());
}

TEST_F(DocumentStoreTest, QueriesKeepTheHostedLimits)
{
    const auto values = [](size_t count) {
        Json list = Json::array();
        for (size_t i = 0; i < count; ++i)
            list.push_back(i);
        return list;
    };
    const auto orderings = [](size_t count) {
        std::vector<QueryOrder> order;
        for (size_t i = 0; i < count; ++i)
            order.push_back({"f" + std::to_string(i)});
        return order;
    };
    const auto filters = [](size_t count) { return std::vector<FieldFilter>(count, FieldFilter{"n", ">", 0}); };
    const std::string collection = "Users/alice/Entries";
    for (const char *op : {"in", "not-in", "array-contains-any"}) {
        SCOPED_TRACE(op);
        EXPECT_EQ(errorCode([&] { store->query("alice", {.collection = collection, .filters = {{"n", op, values(30)}}}); }), "");
        EXPECT_EQ(errorCode([&] { store->query("alice", {.collection = collection, .filters = {{"n", op, values(31)}}}); }),
                  "invalid-argument");
    }
    const size_t maxOrder = documentLimits::kMaxOrderFields;
    EXPECT_EQ(errorCode([&] { store->query("alice", {.collection = collection, .orderBy = orderings(maxOrder)}); }), "");
    EXPECT_EQ(errorCode([&] { store->query("alice", {.collection = collection, .orderBy = orderings(maxOrder + 1)}); }),
              "invalid-argument");
    const size_t maxFilters = documentLimits::kMaxFilters;
    EXPECT_EQ(errorCode([&] { store->query("alice", {.collection = collection, .filters = filters(maxFilters)}); }), "");
    EXPECT_EQ(errorCode([&] { store->query("alice", {.collection = collection, .filters = filters(maxFilters + 1)}); }),
              "invalid-argument");
    EXPECT_EQ(errorCode([&] { store->query("alice", {.collection = collection, .filters = {{dottedPath(751), "==", 1}}}); }),
              "invalid-argument");
}

} // namespace
