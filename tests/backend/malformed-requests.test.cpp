#include "case-name.h"
#include "document-store-fixture.h"


using namespace movara::backend;
using namespace movara::backend::test_support;

namespace {

const std::string kNotUtf8 = "caf\xC3\x28";
/// U+D800 written as if it were a character: no well-formed UTF-8 holds it.
const std::string kLoneSurrogate = "\xED\xA0\x80";
const std::string kNote = "Users/alice/Notes/n";

/// A listener's failure thrown, as a one-shot call would throw it.
void listenTo(DocumentStore &store, const DocumentQuery &query)
{
    std::optional<BackendError> failure;
    store.listenQuery("alice", query, [](const auto &) {}, [&](const BackendError &e) { failure = e; });
    if (failure)
        throw *failure;
}

DocumentQuery notesWhere(const std::string &field, const Json &value)
{
    return DocumentQuery::fromJson({{"collection", "Users/alice/Notes"}, {"where", {{{"field", field}, {"op", "=="}, {"value", value}}}}});
}

struct MalformedCase {
    const char *name;
    std::function<void(DocumentStore &)> call;
    /// What the refusal's message names.
    std::string named;

    friend void PrintTo(const MalformedCase &c, std::ostream *out) { *out << c.name; }
};

class MalformedRequests : public DocumentStoreTest, public ::testing::WithParamInterface<MalformedCase> {
protected:
    /// The tables and indexes of the store, which a query may add to (a field index).
    int64_t schemaObjects()
    {
        SqliteDatabase database(fileName());
        SqliteStatement count(database, "SELECT COUNT(*) FROM sqlite_master");
        count.step();
        return count.integer(0);
    }
};

TEST_P(MalformedRequests, AreRefusedAsInvalidNamingTheFieldBeforeAnythingIsWritten)
{
    store->set("alice", kNote, {{"kept", true}});
    const int64_t schema = schemaObjects();
    try {
        GetParam().call(*store);
        ADD_FAILURE() << "accepted";
    } catch (const BackendError &e) {
        EXPECT_EQ(e.code(), "invalid-argument");
        EXPECT_NE(std::string(e.what()).find(GetParam().named), std::string::npos) << e.what();
    }
    EXPECT_EQ(storedData(kNote), (Json{{"kept", true}}));
    EXPECT_EQ(storedData("Users/alice/Notes/m"), Json());
    EXPECT_EQ(schemaObjects(), schema) << "no field index is made for a refused query";
}

INSTANTIATE_TEST_SUITE_P(
    , MalformedRequests,
    ::testing::Values(
        MalformedCase{"a text that is not UTF-8",
                      [](DocumentStore &s) { s.set("alice", kNote, {{"profile", {{"name", kNotUtf8}}}}); }, "profile.name"},
        MalformedCase{"a lone surrogate in a list",
                      [](DocumentStore &s) { s.set("alice", kNote, {{"tags", {"ok", kLoneSurrogate}}}, true); }, "tags"},
        MalformedCase{"a field name that is not UTF-8",
                      [](DocumentStore &s) { s.set("alice", kNote, {{"profile", {{kNotUtf8, 1}}}}); }, "in profile"},
        MalformedCase{"a lone surrogate as a top-level field name",
                      [](DocumentStore &s) { s.set("alice", kNote, {{kLoneSurrogate, 1}}, true); }, "the document"},
        MalformedCase{"an update path that is not UTF-8",
                      [](DocumentStore &s) { s.update("alice", kNote, {{"profile." + kNotUtf8, 1}}); }, "profile.caf"},
        MalformedCase{"a lone surrogate added to a list",
                      [](DocumentStore &s) {
                          s.update("alice", kNote, {{"tags", {{"__fieldValue", "arrayUnion"}, {"elements", {kLoneSurrogate}}}}});
                      },
                      "tags"},
        MalformedCase{"the second write of a batch",
                      [](DocumentStore &s) {
                          s.commit("alice", {{DocumentWrite::Kind::set, "Users/alice/Notes/m", {{"fine", 1}}},
                                             {DocumentWrite::Kind::set, kNote, {{"title", kNotUtf8}}, true}});
                      },
                      "title"},
        MalformedCase{"a filter value that is not UTF-8",
                      [](DocumentStore &s) { s.query("alice", notesWhere("title", kNotUtf8)); }, "title"},
        MalformedCase{"a filter list holding a lone surrogate",
                      [](DocumentStore &s) { s.count("alice", notesWhere("tags", Json::array({kLoneSurrogate}))); }, "tags"},
        MalformedCase{"a filter field name that is not UTF-8",
                      [](DocumentStore &s) { listenTo(s, notesWhere(kNotUtf8, 1)); }, "field name"},
        MalformedCase{"a cursor value that is a lone surrogate",
                      [](DocumentStore &s) {
                          s.query("alice", DocumentQuery::fromJson({{"collection", "Users/alice/Notes"},
                                                                    {"orderBy", {{{"field", "title"}}}},
                                                                    {"startAt", {{"values", {kLoneSurrogate}}}}}));
                      },
                      "title"},
        MalformedCase{"collectionGroup as a text",
                      [](DocumentStore &) { DocumentQuery::fromJson({{"collection", "Notes"}, {"collectionGroup", "yes"}}); },
                      "collectionGroup"},
        MalformedCase{"descending as a number",
                      [](DocumentStore &) {
                          DocumentQuery::fromJson(
                              {{"collection", "Users/alice/Notes"}, {"orderBy", {{{"field", "n"}, {"descending", 1}}}}});
                      },
                      "descending"},
        MalformedCase{"limitToLast as a text",
                      [](DocumentStore &) {
                          DocumentQuery::fromJson({{"collection", "Users/alice/Notes"}, {"limit", 2}, {"limitToLast", "true"}});
                      },
                      "limitToLast"}),
    caseName<::testing::TestParamInfo<MalformedCase>>);

} // namespace
