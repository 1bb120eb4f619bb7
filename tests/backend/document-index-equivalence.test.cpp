// The indexed store must answer exactly as the plain scan does: the same documents in the same order, the
// same counts, the same refusals and the same listener deliveries, for generated data and queries.

#include "backend-error-code.h"
#include "backend/backend-error.h"
#include "backend/documents/document-store.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <random>

using namespace movara::backend;

namespace {

constexpr int64_t kNow = 1'700'000'000'000;

const std::vector<std::string> kCallers = {"alice", "bob", "carol"};
// Users holds other members' records, which members of their organisation see in part.
const std::vector<std::string> kCollections = {"Routines", "Users/alice/Entries", "Users/bob/Entries", "Posts/p1/Entries",
                                               "Users"};
const std::vector<std::string> kFields = {"n", "g", "s", "uid", "organizationId", "tags", "m.k", "username"};
const std::vector<std::string> kOperators = {"==", "==", "==", "!=", "<", "<=", ">", ">=", "in", "not-in",
                                             "array-contains", "array-contains-any"};

/// Generates documents and queries from one seed, so that a failure can be run again.
class Generator {
public:
    explicit Generator(uint64_t seed) : m_random(seed) {}

    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_random); }
    bool chance(int percent) { return below(100) < percent; }
    template <typename T> const T &pick(const std::vector<T> &from) { return from[size_t(below(int(from.size())))]; }

    /// A value of any kind, drawn from few enough values that equal ones and ties are common.
    Json value(int depth = 0)
    {
        switch (below(depth > 0 ? 7 : 9)) {
        case 0:
            return nullptr;
        case 1:
            return chance(50);
        case 2:
        case 3:
            return below(6) - 1;
        case 4:
            return below(6) - 0.5;
        case 5:
        case 6:
            return std::string(1, char('a' + below(5)));
        case 7: {
            Json list = Json::array();
            for (int i = below(3); i > 0; --i)
                list.push_back(value(depth + 1));
            return list;
        }
        default:
            return Json{{"k", value(depth + 1)}};
        }
    }

    Json document()
    {
        Json data = Json::object();
        for (const char *field : {"n", "g", "s", "tags", "m", "username"})
            if (chance(80))
                data[field] = value();
        if (chance(70))
            data["uid"] = pick(kCallers);
        if (chance(50))
            data["organizationId"] = chance(80) ? "org1" : "org2";
        return data;
    }

    Json operand(const std::string &op)
    {
        if (op == "in" || op == "not-in" || op == "array-contains-any") {
            Json list = Json::array();
            for (int i = 1 + below(3); i > 0; --i)
                list.push_back(value(1));
            return chance(3) ? Json(1) : list;
        }
        if (chance(30))
            return pick(kCallers);
        return value(1);
    }

    DocumentQuery query(const std::vector<std::string> &paths)
    {
        DocumentQuery query;
        if (chance(15)) {
            query.collection = "Entries";
            query.collectionGroup = true;
        } else {
            query.collection = pick(kCollections);
        }
        for (int i = below(3); i > 0; --i) {
            const std::string &op = pick(kOperators);
            query.filters.push_back({pick(kFields), op, operand(op)});
        }
        for (int i = below(3); i > 0; --i)
            query.orderBy.push_back({pick(kFields), chance(50)});
        if (chance(60))
            query.limit = below(6);
        query.limitToLast = query.limit && chance(25);
        for (auto *cursor : {&query.start, &query.end}) {
            if (!chance(25))
                continue;
            QueryCursor c;
            c.inclusive = chance(50);
            if (chance(30) && !paths.empty()) {
                c.documentPath = pick(paths);
            } else {
                for (int i = 1 + below(2); i > 0; --i)
                    c.values.push_back(chance(20) ? Json(pick(kCallers)) : value(1));
            }
            *cursor = c;
        }
        return query;
    }

private:
    std::mt19937_64 m_random;
};

/// The paths and data of a result, or the code it was refused with.
struct Answer {
    std::vector<std::pair<std::string, Json>> documents;
    int64_t count = -1;
    std::string error;

    bool operator==(const Answer &) const = default;
};

void PrintTo(const Answer &answer, std::ostream *out)
{
    *out << "error=" << answer.error << " count=" << answer.count << " [";
    for (const auto &[path, data] : answer.documents)
        *out << path << " " << data.dump() << "; ";
    *out << "]";
}

Answer answer(DocumentStore &store, const std::string &uid, const DocumentQuery &query)
{
    Answer result;
    try {
        for (const auto &document : store.query(uid, query))
            result.documents.emplace_back(document.path, document.data);
        result.count = store.count(uid, query);
    } catch (const BackendError &e) {
        result.documents.clear();
        result.error = e.code();
    }
    return result;
}

std::string describe(const DocumentQuery &query)
{
    Json json{{"collection", query.collection}, {"group", query.collectionGroup}, {"limitToLast", query.limitToLast}};
    for (const auto &filter : query.filters)
        json["where"].push_back({filter.field, filter.op, filter.value});
    for (const auto &order : query.orderBy)
        json["orderBy"].push_back({order.field, order.descending});
    if (query.limit)
        json["limit"] = *query.limit;
    for (const auto &[name, cursor] : {std::pair{"start", &query.start}, std::pair{"end", &query.end}})
        if (*cursor)
            json[name] = {{"values", (*cursor)->values}, {"document", (*cursor)->documentPath.value_or("")},
                          {"inclusive", (*cursor)->inclusive}};
    return json.dump();
}

class IndexedAndScannedStores : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        const auto open = [this](const char *name, DocumentStore::QueryPlanning planning) {
            return std::make_unique<DocumentStore>(m_dir.filePath(name).toStdString(), AccessRules::standard(),
                                                   [] { return kNow; }, planning);
        };
        indexed = open("indexed.sqlite", DocumentStore::QueryPlanning::indexed);
        scanned = open("scanned.sqlite", DocumentStore::QueryPlanning::scan);
        serverWrite({{DocumentWrite::Kind::set, "Users/alice", {{"organizationId", "org1"}}},
                     {DocumentWrite::Kind::set, "Users/bob", {{"organizationId", "org1"}, {"uid", "bob"}}},
                     {DocumentWrite::Kind::set, "Users/carol", Json::object()},
                     {DocumentWrite::Kind::set, "Posts/p1", {{"uid", "bob"}, {"organizationId", "org1"}}}});
    }

    void serverWrite(const std::vector<DocumentWrite> &writes)
    {
        indexed->commitAsServer(writes);
        scanned->commitAsServer(writes);
    }

    /// Random documents in every collection, some of them written again or deleted later.
    void fill(Generator &generate, int documents)
    {
        for (int i = 0; i < documents; ++i) {
            const std::string path = generate.pick(kCollections) + "/d" + std::to_string(generate.below(documents));
            serverWrite({{DocumentWrite::Kind::set, path, generate.document()}});
            paths.push_back(path);
        }
    }

    std::vector<std::string> paths;
    std::unique_ptr<DocumentStore> indexed;
    std::unique_ptr<DocumentStore> scanned;

private:
    /// In memory where the system has a memory file system: thousands of synced commits test nothing here
    /// that the write tests do not, and would only wait for the disk.
    static QString temporaryFolder()
    {
        return QFileInfo(QStringLiteral("/dev/shm")).isWritable() ? QStringLiteral("/dev/shm/movara-index-XXXXXX")
                                                                   : QDir::tempPath() + QStringLiteral("/movara-index-XXXXXX");
    }

    QTemporaryDir m_dir{temporaryFolder()};
};

int casesFromEnvironment(int fallback)
{
    const char *value = std::getenv("MOVARA_INDEX_CASES");
    return value ? std::atoi(value) : fallback;
}

TEST_F(IndexedAndScannedStores, AnswerEveryQueryAlike)
{
    const uint64_t seed = 20261217;
    Generator generate(seed);
    fill(generate, 300);
    const int cases = casesFromEnvironment(2000);
    int answered = 0;
    for (int i = 0; i < cases; ++i) {
        const DocumentQuery query = generate.query(paths);
        const std::string &uid = generate.pick(kCallers);
        const Answer expected = answer(*scanned, uid, query);
        ASSERT_EQ(answer(*indexed, uid, query), expected) << "case " << i << " of seed " << seed << " for " << uid
                                                          << ": " << describe(query);
        answered += expected.error.empty() && !expected.documents.empty();
        // Writes between queries keep the indexes made so far up to date.
        if (generate.chance(10)) {
            const std::string &path = generate.pick(paths);
            if (generate.chance(30))
                serverWrite({{DocumentWrite::Kind::remove, path, {}}});
            else
                serverWrite({{DocumentWrite::Kind::set, path, generate.document(), generate.chance(50)}});
        }
    }
    // The generator must reach real answers, not only refusals and empty pages.
    EXPECT_GT(answered, cases / 5);
}

TEST_F(IndexedAndScannedStores, AnswerTheSameQueriesAlikeWhileWhatTheyRestOnChanges)
{
    // The indexed store keeps the plans of queries asked before; asked again after writes to their rows, their
    // cursor documents, the callers' organisations or the document above a sub-collection, they must still
    // answer as the scan does.
    const uint64_t seed = 9001;
    Generator generate(seed);
    fill(generate, 150);
    std::vector<std::pair<std::string, DocumentQuery>> asked;
    for (int i = 0; i < 40; ++i) {
        const std::string &uid = generate.pick(kCallers);
        asked.emplace_back(uid, generate.query(paths));
    }
    const int rounds = casesFromEnvironment(2000) / 80;
    int answered = 0;
    for (int round = 0; round < rounds; ++round) {
        for (const auto &[uid, query] : asked) {
            const Answer expected = answer(*scanned, uid, query);
            ASSERT_EQ(answer(*indexed, uid, query), expected) << "round " << round << " of seed " << seed << " for "
                                                              << uid << ": " << describe(query);
            answered += expected.error.empty() && !expected.documents.empty();
        }
        std::vector<DocumentWrite> batch;
        for (int n = 0; n < 4; ++n) {
            const std::string &path = generate.pick(paths);
            if (generate.chance(25))
                batch.push_back({DocumentWrite::Kind::remove, path, {}});
            else
                batch.push_back({DocumentWrite::Kind::set, path, generate.document(), generate.chance(50)});
        }
        batch.push_back({DocumentWrite::Kind::set, "Users/" + generate.pick(kCallers),
                         {{"organizationId", generate.chance(50) ? Json("org1") : Json(nullptr)}}, true});
        if (generate.chance(30))
            batch.push_back({DocumentWrite::Kind::set, "Posts/p1", {{"uid", generate.chance(50) ? "bob" : "carol"}}, true});
        serverWrite(batch);
    }
    EXPECT_GT(answered, rounds * int(asked.size()) / 10);
}

TEST_F(IndexedAndScannedStores, DeliverEveryListenerUpdateAlike)
{
    const uint64_t seed = 4242;
    Generator generate(seed);
    fill(generate, 120);
    using Deliveries = std::vector<Json>;
    struct Listened {
        std::string description;
        Deliveries indexed, scanned;
    };
    std::vector<std::unique_ptr<Listened>> listened;
    const auto record = [](Deliveries &into) {
        return [&into](const std::vector<StoredDocument> &documents) {
            Json page = Json::array();
            for (const auto &document : documents)
                page.push_back({document.path, document.data});
            into.push_back(std::move(page));
        };
    };
    const auto recordError = [](Deliveries &into) { return [&into](const BackendError &e) { into.push_back(e.code()); }; };
    for (int i = 0; i < 60; ++i) {
        DocumentQuery query = generate.query(paths);
        // Small pages, so that changes move their boundaries often.
        if (generate.chance(70))
            query.limit = 1 + generate.below(4);
        query.limitToLast = query.limit && generate.chance(30);
        const std::string &uid = generate.pick(kCallers);
        auto &entry = *listened.emplace_back(std::make_unique<Listened>());
        entry.description = uid + " " + describe(query);
        indexed->listenQuery(uid, query, record(entry.indexed), recordError(entry.indexed));
        scanned->listenQuery(uid, query, record(entry.scanned), recordError(entry.scanned));
    }
    // Enough writes that every collection's listeners hear several of them.
    const int writes = casesFromEnvironment(2000) / 6;
    for (int i = 0; i < writes; ++i) {
        std::vector<DocumentWrite> batch;
        for (int n = 1 + (generate.chance(20) ? generate.below(3) : 0); n > 0; --n) {
            const std::string path = generate.chance(80) ? generate.pick(paths)
                                                         : generate.pick(kCollections) + "/new" + std::to_string(i);
            if (generate.chance(20))
                batch.push_back({DocumentWrite::Kind::remove, path, {}});
            else
                batch.push_back({DocumentWrite::Kind::set, path, generate.document(), generate.chance(40)});
        }
        if (generate.chance(3))
            batch.push_back({DocumentWrite::Kind::set, "Users/" + generate.pick(kCallers),
                             {{"organizationId", generate.chance(50) ? Json("org1") : Json(nullptr)}}, true});
        serverWrite(batch);
    }
    size_t updates = 0;
    for (const auto &entry : listened) {
        EXPECT_EQ(entry->indexed, entry->scanned) << entry->description;
        updates += entry->scanned.size();
    }
    EXPECT_GT(updates, listened.size() * 3) << "the writes must reach the listeners";
}

} // namespace
