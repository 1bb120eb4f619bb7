#include "backend/documents/document-store.h"

#include "backend/backend-error.h"
#include "backend/documents/document-limits.h"
#include "backend/documents/field-indexes.h"
#include "backend/documents/field-values.h"

#include <algorithm>
#include <chrono>
#include <random>
#include <string_view>
#include <unordered_map>

namespace movara::backend {

namespace {

constexpr const char *kSchema = R"sql(
CREATE TABLE IF NOT EXISTS documents (
    path TEXT PRIMARY KEY,
    parent TEXT NOT NULL,
    collection_id TEXT NOT NULL,
    root TEXT NOT NULL,
    root_collection TEXT NOT NULL,
    root_id TEXT NOT NULL,
    data TEXT NOT NULL,
    create_time INTEGER NOT NULL,
    update_time INTEGER NOT NULL,
    version INTEGER NOT NULL
);
CREATE INDEX IF NOT EXISTS documents_by_parent ON documents(parent, path);
CREATE INDEX IF NOT EXISTS documents_by_group ON documents(collection_id, path);
-- The last version, which every open reads, in one search: without it the open read every document, past its
-- data, filling the connection's page cache with them.
CREATE INDEX IF NOT EXISTS documents_by_version ON documents(version);
)sql";

constexpr const char *kColumns = "d.path, d.data, d.create_time, d.update_time, d.version";

/// A field index's entry names its document's row, found in one search; the path, compared on the row found,
/// keeps a row id that came to name another document from ever passing for the indexed one.
constexpr const char *kIndexJoin = " ON d.rowid = i.doc AND d.path = i.path";

int64_t systemMilliseconds()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

StoredDocument documentFromRow(const SqliteStatement &row)
{
    return StoredDocument{row.text(0), parseDocumentText(row.textView(1)), row.integer(2), row.integer(3), row.integer(4)};
}

[[noreturn]] void denied(const std::string &path)
{
    throw BackendError("permission-denied", "Missing or insufficient permissions for " + path);
}

/// Orders two values of one key column as SQLite does: NULL, then numbers by value, then texts bytewise.
int compareValues(const SqlValue &a, const SqlValue &b)
{
    const auto kind = [](const SqlValue &v) { return std::holds_alternative<std::monostate>(v) ? 0 : std::holds_alternative<std::string>(v) ? 2 : 1; };
    if (kind(a) != kind(b))
        return kind(a) < kind(b) ? -1 : 1;
    if (kind(a) == 0)
        return 0;
    if (kind(a) == 2)
        return std::get<std::string>(a).compare(std::get<std::string>(b)) < 0 ? -1 : std::get<std::string>(a) == std::get<std::string>(b) ? 0 : 1;
    const auto *ia = std::get_if<int64_t>(&a);
    const auto *ib = std::get_if<int64_t>(&b);
    if (ia && ib)
        return *ia < *ib ? -1 : *ia > *ib ? 1 : 0;
    // An integer and a real: compared as long double, which holds every 64-bit integer exactly.
    const long double x = ia ? static_cast<long double>(*ia) : std::get<double>(a);
    const long double y = ib ? static_cast<long double>(*ib) : std::get<double>(b);
    return x < y ? -1 : x > y ? 1 : 0;
}

} // namespace

struct DocumentStore::Listener {
    /// What the listener was shown of one document: its version, or of a partial document the part itself,
    /// since its version tells nothing.
    struct Shown {
        std::string path;
        int64_t version = 0;
        Json part;

        bool operator==(const Shown &) const = default;

        static Shown of(const StoredDocument &document)
        {
            return Shown{document.path, document.version, document.partial ? document.data : Json()};
        }
    };

    std::string uid;
    std::optional<DocumentPath> document;
    std::optional<DocumentQuery> query;
    DocumentCallback onDocument;
    QueryCallback onQuery;
    ErrorCallback onError;
    bool delivered = false;
    /// The delivered state of each document, to skip commits that change nothing here.
    std::vector<Shown> state;

    /// A query listener's delivered page in result order, with the key of each row; shared with a delivery
    /// in progress, so a nested change copies it first.
    std::shared_ptr<std::vector<StoredDocument>> page;
    std::vector<std::vector<SqlValue>> keys;
    /// For each key column, whether it runs descending in the result order.
    std::vector<bool> descending;
    /// The key of one document (whose path is bound last) when it meets the query's conditions, as of the
    /// last full evaluation; read from the field index alone where the conditions need nothing else.
    std::string keyOf;
    std::vector<SqlValue> keyOfParams;
    /// Who the listener reads as, as of the last full evaluation, whose conditions already hold their reach.
    /// Only their own user document decides it, and a change to that reads everything again, so a change
    /// to a row needs no read of it.
    std::optional<Caller> caller;

    int compare(const std::vector<SqlValue> &a, const std::vector<SqlValue> &b) const
    {
        for (size_t i = 0; i < a.size(); ++i)
            if (const int c = compareValues(a[i], b[i]))
                return descending[i] ? -c : c;
        return 0;
    }
};

namespace {

/// Equal in kind as well as value: 1 and 1.0 bind as different values, so they make different plans.
bool sameJson(const Json &a, const Json &b)
{
    if (a.type() != b.type())
        return false;
    if (!a.is_structured())
        return a == b;
    if (a.size() != b.size())
        return false;
    if (a.is_object()) {
        for (auto x = a.begin(), y = b.begin(); x != a.end(); ++x, ++y)
            if (x.key() != y.key() || !sameJson(x.value(), y.value()))
                return false;
        return true;
    }
    return std::equal(a.begin(), a.end(), b.begin(), sameJson);
}

bool sameCursor(const std::optional<QueryCursor> &a, const std::optional<QueryCursor> &b)
{
    if (!a || !b)
        return !a && !b;
    return a->documentPath == b->documentPath && a->inclusive == b->inclusive &&
           std::equal(a->values.begin(), a->values.end(), b->values.begin(), b->values.end(), sameJson);
}

bool sameQuery(const DocumentQuery &a, const DocumentQuery &b)
{
    const auto sameFilter = [](const FieldFilter &x, const FieldFilter &y) {
        return x.field == y.field && x.op == y.op && sameJson(x.value, y.value);
    };
    const auto sameOrder = [](const QueryOrder &x, const QueryOrder &y) { return x.field == y.field && x.descending == y.descending; };
    return a.collection == b.collection && a.collectionGroup == b.collectionGroup && a.limit == b.limit &&
           a.limitToLast == b.limitToLast &&
           std::equal(a.filters.begin(), a.filters.end(), b.filters.begin(), b.filters.end(), sameFilter) &&
           std::equal(a.orderBy.begin(), a.orderBy.end(), b.orderBy.begin(), b.orderBy.end(), sameOrder) &&
           sameCursor(a.start, b.start) && sameCursor(a.end, b.end);
}

} // namespace

/// Finds what a commit wrote by path; of a path written twice, the last write is what the commit left.
class DocumentStore::WrittenByPath {
public:
    explicit WrittenByPath(const std::vector<Written> &written) : m_written(written)
    {
        // A few writes are looked through; a large batch is indexed once for all its listeners.
        if (written.size() > kLookedThrough)
            for (const Written &entry : written)
                m_byPath[entry.path] = &entry;
    }

    const Written *find(const std::string &path) const
    {
        if (m_written.size() > kLookedThrough) {
            const auto found = m_byPath.find(path);
            return found == m_byPath.end() ? nullptr : found->second;
        }
        for (auto entry = m_written.rbegin(); entry != m_written.rend(); ++entry)
            if (entry->path == path)
                return &*entry;
        return nullptr;
    }

private:
    static constexpr size_t kLookedThrough = 8;
    const std::vector<Written> &m_written;
    std::unordered_map<std::string_view, const Written *> m_byPath;
};

/// A query made SQL for one caller.
struct DocumentStore::Plan {
    /// The caller reaches nothing that the query could return.
    bool empty = false;
    std::string from;
    /// The field index alone, when the conditions read nothing else.
    std::optional<std::string> indexOnlyFrom;
    SqlFragment where;
    SqlFragment ordering;
    SqlFragment key;
    int keyColumns = 0;
    std::string pathColumn;
};

/// A plan kept for a caller and query, as of the indexes it was made over.
struct DocumentStore::CachedPlan {
    Caller caller;
    DocumentQuery query;
    uint64_t indexes = 0;
    std::shared_ptr<const Plan> plan;
};

DocumentStore::DocumentStore(const std::string &fileName, AccessRules rules, Clock clock, QueryPlanning planning)
    : m_db(fileName), m_rules(std::move(rules)), m_clock(clock ? std::move(clock) : Clock(systemMilliseconds)),
      m_planning(planning)
{
    m_db.createSchema(kSchema);
    m_indexes = std::make_unique<FieldIndexes>(m_db);
    SqliteStatement last(m_db, "SELECT COALESCE(MAX(version), 0) FROM documents");
    last.step();
    m_version = last.integer(0);
    m_rules.setUserOrganization([this](const std::string &uid) -> std::optional<std::string> {
        const auto user = read("Users/" + uid);
        if (!user)
            return std::nullopt;
        const Json organization = user->data.value("organizationId", Json());
        return organization.is_string() ? std::optional(organization.get<std::string>()) : std::nullopt;
    });
    m_rules.setOrganizationFounder([this](const std::string &organizationId) -> std::optional<std::string> {
        if (organizationId.empty() || organizationId.find('/') != std::string::npos)
            return std::nullopt;
        const auto organization = read("Organizations/" + organizationId);
        const Json founder = organization ? organization->data.value("creatorUid", Json()) : Json();
        return founder.is_string() ? std::optional(founder.get<std::string>()) : std::nullopt;
    });
}

DocumentStore::~DocumentStore() = default;

void DocumentStore::setMediaAddress(std::function<std::string()> address)
{
    m_rules.setMediaAddress(std::move(address));
    m_plans.clear();
}

void DocumentStore::setContactHeld(AccessRules::ContactHeld held)
{
    m_rules.setContactHeld(std::move(held));
    m_plans.clear();
}

std::string DocumentStore::generateId()
{
    static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    thread_local std::mt19937_64 generator{std::random_device{}()};
    std::uniform_int_distribution<size_t> pick(0, sizeof kAlphabet - 2);
    std::string id(20, ' ');
    for (char &c : id)
        c = kAlphabet[pick(generator)];
    return id;
}

Caller DocumentStore::callerFor(const std::string &uid)
{
    if (uid.empty())
        throw BackendError("unauthenticated", "The request needs a signed-in user");
    DocumentPath::checkSegment(uid);
    // The organisation and the roles come from fields that only the server writes.
    Caller caller{uid, std::nullopt};
    if (const auto user = read("Users/" + uid)) {
        const Json &data = user->data;
        const auto organization = data.find("organizationId");
        if (organization != data.end() && organization->is_string() && !organization->get<std::string>().empty())
            caller.organizationId = organization->get<std::string>();
        caller.isCoach = data.value("isCoach", Json()) == true;
        caller.isAdmin = data.value("isAdmin", Json()) == true;
        const Json email = data.value("email", Json());
        if (email.is_string() && !email.get_ref<const std::string &>().empty())
            caller.email = email.get<std::string>();
        const Json partner = data.value("affiliatePartnerId", Json());
        // Only the server sets the field; one that names no document is no partner.
        if (partner.is_string() && !partner.get_ref<const std::string &>().empty() &&
            partner.get_ref<const std::string &>().find('/') == std::string::npos) {
            caller.affiliatePartnerId = partner.get<std::string>();
            if (const auto info = read("AffiliatePartners/" + *caller.affiliatePartnerId)) {
                const Json codes = info->data.value("codes", Json());
                if (codes.is_array())
                    for (const Json &code : codes)
                        if (code.is_string() && !code.get_ref<const std::string &>().empty())
                            caller.affiliateCodes.push_back(code.get<std::string>());
            }
        }
    }
    return caller;
}

const Caller &DocumentStore::callerFor(Callers &callers, const std::string &uid)
{
    const auto found = callers.find(uid);
    if (found != callers.end())
        return found->second;
    return callers.emplace(uid, callerFor(uid)).first->second;
}

std::optional<StoredDocument> DocumentStore::read(const std::string &path)
{
    ++m_reads;
    static const std::string kRead = std::string("SELECT ") + kColumns + " FROM documents d WHERE d.path = ?";
    auto statement = m_db.prepared(kRead);
    statement->bind(path);
    if (!statement->step())
        return std::nullopt;
    return documentFromRow(*statement);
}

std::vector<StoredDocument> DocumentStore::collectionAsServer(const std::string &collection)
{
    SqliteStatement statement(m_db, std::string("SELECT ") + kColumns + " FROM documents d WHERE d.parent = ? ORDER BY d.path");
    statement.bind(collection);
    std::vector<StoredDocument> documents;
    while (statement.step())
        documents.push_back(documentFromRow(statement));
    return documents;
}

std::optional<StoredDocument> DocumentStore::readChecked(const Caller &caller, const DocumentPath &path)
{
    std::optional<StoredDocument> document = read(path.text());
    const bool isRoot = path.segments().size() == 2;
    const std::optional<StoredDocument> root = isRoot ? document : read(path.rootDocument());
    if (isRoot && !document && !caller.uid.empty() && m_rules.absentFollowable(path.rootCollection()))
        return std::nullopt;
    // Refused alike whether the document exists or not, so that a refusal tells nothing about another's data.
    const Reach reach = m_rules.reach(caller, path.rootCollection(), path.segments()[1], root ? &root->data : nullptr, !isRoot);
    if (reach == Reach::none)
        denied(path.text());
    if (document && reach == Reach::peer)
        toPeerView(path.rootCollection(), *document);
    return document;
}

void DocumentStore::limitToReach(const Caller &caller, StoredDocument &document) const
{
    // Only top-level documents are seen in part; what lies under one is reached whole or not at all.
    const size_t slash = document.path.find('/');
    if (slash == std::string::npos || document.path.find('/', slash + 1) != std::string::npos)
        return;
    // The rows of a page mostly share their collection: its rule is looked up once for them.
    const std::string_view collectionView(document.path.data(), slash);
    if (collectionView != m_peerFieldsOf.first)
        m_peerFieldsOf = {std::string(collectionView), m_rules.hasPeerFields(std::string(collectionView))};
    if (!m_peerFieldsOf.second)
        return;
    const std::string collection = document.path.substr(0, slash);
    if (
        m_rules.reach(caller, collection, document.path.substr(slash + 1), &document.data) == Reach::peer)
        toPeerView(collection, document);
}

void DocumentStore::toPeerView(const std::string &rootCollection, StoredDocument &document) const
{
    document.data = m_rules.peerView(rootCollection, document.data);
    document.updateTime = document.createTime;
    document.version = 0;
    document.partial = true;
}

std::optional<StoredDocument> DocumentStore::get(const std::string &uid, const std::string &path)
{
    const DocumentPath documentPath = DocumentPath::document(path);
    return readChecked(callerFor(uid), documentPath);
}

void DocumentStore::set(const std::string &uid, const std::string &path, const Json &data, bool merge)
{
    commit(uid, {DocumentWrite{DocumentWrite::Kind::set, path, data, merge}});
}

void DocumentStore::update(const std::string &uid, const std::string &path, const Json &fields)
{
    commit(uid, {DocumentWrite{DocumentWrite::Kind::update, path, fields, false}});
}

void DocumentStore::remove(const std::string &uid, const std::string &path)
{
    commit(uid, {DocumentWrite{DocumentWrite::Kind::remove, path, {}, false}});
}

std::string DocumentStore::add(const std::string &uid, const std::string &collectionPath, const Json &data)
{
    const std::string path = DocumentPath::collection(collectionPath).child(generateId()).text();
    // A support ticket may come from somebody who cannot sign in; its form is checked instead of its writer.
    if (uid.empty() && m_rules.allowsSignedOutCreate(collectionPath, data)) {
        commitWrites(std::nullopt, {DocumentWrite{DocumentWrite::Kind::set, path, data, false}});
        return path;
    }
    set(uid, path, data);
    return path;
}

void DocumentStore::requireWriteAccess(const Caller &caller, const DocumentPath &path,
                                       const std::optional<StoredDocument> &existing, const Json *newData)
{
    const std::string &collection = path.rootCollection();
    const std::string &rootId = path.segments()[1];
    if (!m_rules.allowsWriteIn(caller, collection))
        denied(path.text());
    if (!existing && newData && !m_rules.allowsCreate(caller, path.segments()))
        denied(path.text());
    const bool isRoot = path.segments().size() == 2;
    if (m_rules.isOwnersAddOnly(caller, collection)) {
        // A new report under the caller's own name, and nothing else.
        if (existing || !newData || !isRoot || !m_rules.allowsOwnerAdd(caller, collection, rootId, *newData))
            denied(path.text());
        return;
    }
    const std::optional<StoredDocument> root = isRoot ? std::nullopt : read(path.rootDocument());
    if (newData && !m_rules.allowsAuthorship(caller, path.segments(), existing ? &existing->data : nullptr, *newData,
                                             root ? &root->data : nullptr))
        denied(path.text());
    if (!m_rules.allowsAuthorWrite(caller, path.segments(), existing ? &existing->data : nullptr, newData))
        denied(path.text());
    if (!m_rules.allowsCoachWrite(caller, collection, rootId, root ? &root->data : (existing ? &existing->data : nullptr),
                                  isRoot ? newData : (root ? &root->data : nullptr)))
        denied(path.text());
    if (isRoot) {
        // A top-level document must be the caller's before and after the write, so nobody takes over
        // another's document or writes one that they could not read back.
        const Json *before = existing ? &existing->data : nullptr;
        // Whoever sees a document in part writes none of it.
        const auto reachesWhole = [&](const Json *data) { return m_rules.reach(caller, collection, rootId, data) == Reach::whole; };
        if (existing && !reachesWhole(before))
            denied(path.text());
        if (newData && !reachesWhole(newData))
            denied(path.text());
        if (!existing && !newData && !reachesWhole(nullptr))
            denied(path.text());
        if (newData && !m_rules.allowsFieldChanges(caller, collection, rootId, before, *newData))
            denied(path.text());
        return;
    }
    // Whoever reads what lies under a document only as its reader (assigned it, or shown it by the server)
    // writes none of it.
    if (m_rules.reach(caller, collection, rootId, root ? &root->data : nullptr, true) != Reach::whole)
        denied(path.text());
}

void DocumentStore::commit(const std::string &uid, const std::vector<DocumentWrite> &writes)
{
    commitWrites(callerFor(uid), writes);
}

void DocumentStore::commitAsServer(const std::vector<DocumentWrite> &writes)
{
    commitWrites(std::nullopt, writes);
}

void DocumentStore::commitWrites(const std::optional<Caller> &caller, const std::vector<DocumentWrite> &writes)
{
    std::vector<DocumentPath> paths;
    paths.reserve(writes.size());
    size_t requestBytes = 0;
    for (const auto &write : writes) {
        paths.push_back(DocumentPath::document(write.path));
        // A field operation wraps its operands two levels deeper than where they are stored.
        documentLimits::checkNesting(write.data, documentLimits::kMaxDepth + 2);
        requestBytes += write.path.size() + fieldValues::checkedText(write.data, "").size();
        if (requestBytes > documentLimits::kMaxRequestBytes)
            throw BackendError("invalid-argument", "a request is larger than 10 MiB");
    }
    if (writes.empty())
        return;
#ifdef MOVARA_FAULT_SWITCHES
    for (const DocumentPath &path : paths) {
        if (m_failingWriteIn.empty() || path.parent().id() != m_failingWriteIn)
            continue;
        m_failingWriteIn.clear();
        throw BackendError("unavailable", "The database could not be reached to write " + path.id());
    }
#endif

    const int64_t now = m_clock();
    int64_t version = m_version;
    std::vector<std::string> created;
    std::vector<CommittedChange> changes;
    // Beside each change, in the same order.
    std::vector<Written> written;
    {
        SqliteTransaction transaction(m_db);
        m_indexes->sync();
        auto upsert = m_db.prepared("INSERT INTO documents (path, parent, collection_id, root, root_collection, root_id, "
                                    "data, create_time, update_time, version) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?) "
                                    "ON CONFLICT(path) DO UPDATE SET data = excluded.data, "
                                    "update_time = excluded.update_time, version = excluded.version");
        auto erase = m_db.prepared("DELETE FROM documents WHERE path = ?");
        for (size_t i = 0; i < writes.size(); ++i) {
            const DocumentWrite &write = writes[i];
            const DocumentPath &path = paths[i];
            const std::optional<StoredDocument> existing = read(path.text());
            if (write.kind == DocumentWrite::Kind::remove) {
                if (caller)
                    requireWriteAccess(*caller, path, existing, nullptr);
                erase->reset();
                erase->bind(path.text()).run();
                m_indexes->refresh(path.parent().id(), path.text());
                if (existing) {
                    changes.push_back({path.text(), std::nullopt, false});
                    written.push_back({path.text(), std::nullopt});
                }
                continue;
            }
            Json data;
            if (write.kind == DocumentWrite::Kind::update) {
                if (!existing) {
                    // Only a caller who may write there learns that the document is missing.
                    if (caller)
                        requireWriteAccess(*caller, path, existing, nullptr);
                    throw BackendError("not-found", "No document to update: " + path.text());
                }
                data = fieldValues::applyUpdate(existing->data, write.data, now);
            } else {
                data = fieldValues::applySet(existing ? &existing->data : nullptr, write.data, write.merge, now);
            }
            if (caller)
                requireWriteAccess(*caller, path, existing, &data);
            // As the hosted store does, a write that changes nothing keeps the document's time and version, so
            // no listener hears of it: a client that writes on every change it hears would otherwise never stop.
            if (existing && existing->data == data)
                continue;
            std::string text = documentLimits::storedText(data);
            const DocumentPath parent = path.parent();
            const int64_t createTime = existing ? existing->createTime : now;
            upsert->reset();
            upsert->bindAll({path.text(), parent.text(), parent.id(), path.rootDocument(), path.rootCollection(),
                             path.segments()[1], std::move(text), createTime, now, ++version});
            upsert->run();
            m_indexes->refresh(parent.id(), path.text());
            if (!existing)
                created.push_back(path.text());
            changes.push_back({path.text(), std::move(data), !existing});
            written.push_back({path.text(), StoredDocument{path.text(), {}, createTime, now, version}});
        }
        if (m_onCommitting && !changes.empty())
            m_onCommitting(changes);
        transaction.commit();
    }
    m_version = version;
    for (size_t i = 0; i < written.size(); ++i) {
        if (!written[i].document)
            continue;
        written[i].document->data = std::move(*changes[i].data);
        toParsedForm(written[i].document->data);
    }
    notify(paths, written);
    if (m_onCreated)
        for (const auto &path : created)
            if (const auto document = read(path))
                m_onCreated(caller ? caller->uid : std::string(), *document);
}

std::unique_ptr<PendingRemoval> DocumentStore::prepareUserRemoval(const std::string &uid)
{
    auto removal = std::make_unique<SqlitePendingRemoval>(m_db);
    m_indexes->sync();
    // A document's owner or creator, never the coach or participants it is shared with: those are others'.
    std::string owned;
    for (const char *field : {"uid", "userId", "ownerId", "creatorUid", "createdBy", "createdByUid"})
        owned += std::string(owned.empty() ? "" : " OR ") + "json_extract(data, '$." + field + "') IS ?1";
    SqliteStatement find(m_db, "SELECT path, collection_id FROM documents WHERE root = 'Users/' || ?1 OR root IN "
                               "(SELECT path FROM documents WHERE path = root AND root_collection NOT IN "
                               "('Users', 'Configs', 'Organizations', 'OrganizationLandingPages') AND (" + owned + "))");
    find.bind(uid);
    std::vector<std::pair<std::string, std::string>> found;
    while (find.step())
        found.emplace_back(find.text(0), find.text(1));
    auto erase = m_db.prepared("DELETE FROM documents WHERE path = ?");
    std::vector<DocumentPath> paths;
    for (const auto &[path, collectionId] : found) {
        erase->reset();
        erase->bind(path).run();
        m_indexes->refresh(collectionId, path);
        paths.push_back(DocumentPath::document(path));
    }
    removal->setAfterCommit([this, paths = std::move(paths)] { notify(paths); });
    return removal;
}

std::optional<StoredDocument> DocumentStore::getAsServer(const std::string &path)
{
    return read(DocumentPath::document(path).text());
}

DocumentStore::Plan DocumentStore::plan(const Caller &caller, const DocumentQuery &query)
{
    std::string scope;
    std::optional<DocumentPath> collection;
    std::optional<std::string> rootCollection;
    if (query.collectionGroup) {
        DocumentPath::checkSegment(query.collection);
        scope = query.collection;
        m_rules.checkContactLookup(caller, query.collection, query.filters);
    } else {
        collection = DocumentPath::collection(query.collection);
        rootCollection = collection->rootCollection();
        scope = collection->text();
        if (collection->segments().size() == 1)
            m_rules.checkContactLookup(caller, *rootCollection, query.filters);
    }
    const auto readCursor = [this, &caller](const std::string &path) -> std::optional<Json> {
        const auto document = readChecked(caller, DocumentPath::document(path));
        return document ? std::optional<Json>(document->data) : std::nullopt;
    };

    Plan plan;
    SqlFragment access;
    const FieldIndex *index = nullptr;
    std::optional<QuerySqlBuilder> builder;
    const std::vector<std::string> fields =
        m_planning == QueryPlanning::indexed ? QuerySqlBuilder::indexFieldsOf(query) : std::vector<std::string>{};
    // Built before the index is looked for, so that a query refused as malformed never makes one.
    builder.emplace(query, readCursor, fields.empty() ? nullptr : &fields);
    if (!fields.empty()) {
        index = m_indexes->require(query.collectionGroup, query.collectionGroup ? query.collection : collection->id(), fields);
        if (!index)
            builder.emplace(query, readCursor, nullptr);
    }

    const std::vector<std::string> fieldsRead = QuerySqlBuilder::topLevelFieldsOf(query);
    if (m_planning == QueryPlanning::scan || query.collectionGroup) {
        // Documents under different top-level documents: each row is decided on its own top-level document.
        access = m_rules.sqlCondition(caller, rootCollection, fieldsRead);
        plan.from = " FROM documents d";
        if (index)
            plan.from = " FROM " + index->table + " i CROSS JOIN documents d" + kIndexJoin;
        plan.from += " LEFT JOIN documents r ON r.path = d.root";
    } else {
        if (collection->segments().size() > 1) {
            // One top-level document decides for the whole collection: read it once, not for every row.
            const auto root = read(collection->rootDocument());
            plan.empty =
                !m_rules.allows(caller, *rootCollection, collection->segments()[1], root ? &root->data : nullptr, true);
        } else if (!m_rules.grantedByFilters(caller, *rootCollection, query.filters)) {
            access = m_rules.sqlCondition(caller, rootCollection, fieldsRead, "d");
        }
        plan.from = " FROM documents d";
        if (index) {
            plan.from = " FROM " + index->table + " i CROSS JOIN documents d" + kIndexJoin;
            if (!builder->readsDocument() && access.sql.empty())
                plan.indexOnlyFrom = " FROM " + index->table + " i";
        }
    }
    plan.pathColumn = index ? "i.path" : "d.path";
    if (index)
        plan.where.append(" WHERE i.scope = ").bind(scope);
    else
        plan.where.append(query.collectionGroup ? " WHERE d.collection_id = " : " WHERE d.parent = ").bind(scope);
    plan.where.append(" AND ").append(builder->conditions());
    if (!access.sql.empty())
        plan.where.append(" AND ").append(access);
    plan.ordering = builder->ordering();
    plan.key = builder->orderKey();
    plan.keyColumns = int(builder->effectiveOrder().size() * 2 + 1);
    return plan;
}

std::shared_ptr<const DocumentStore::Plan> DocumentStore::planFor(const Caller &caller, const DocumentQuery &query)
{
    // The scan is the plain form the indexed one is held to: it is made afresh every time.
    if (m_planning != QueryPlanning::indexed)
        return std::make_shared<const Plan>(plan(caller, query));
    for (const auto &cached : m_plans)
        if (cached->indexes == m_indexes->generation() && cached->caller == caller && sameQuery(cached->query, query))
            return cached->plan;
    const int64_t reads = m_reads;
    const uint64_t outsideAnswers = m_rules.outsideAnswers();
    auto made = std::make_shared<const Plan>(plan(caller, query));
    // Besides the caller and the query, a plan rests on the indexes, and on whatever it read: a cursor's
    // document, the document above a sub-collection, an organisation, an answer from outside the store. One
    // that read nothing is what the same caller and query give again while the indexes stay; any other is
    // made again each time, since what it read may change.
    if (m_reads == reads && m_rules.outsideAnswers() == outsideAnswers) {
        if (m_plans.size() >= kMaxCachedPlans)
            m_plans.erase(m_plans.begin());
        m_plans.push_back(std::make_unique<CachedPlan>(CachedPlan{caller, query, m_indexes->generation(), made}));
    }
    return made;
}

void DocumentStore::readRows(const Caller &caller, const Plan &plan, bool withKeys, const RowTaker &take)
{
    if (plan.empty)
        return;
    SqlFragment sql;
    sql.append(std::string("SELECT ") + kColumns);
    if (withKeys)
        sql.append(", ").append(plan.key);
    sql.append(plan.from).append(plan.where).append(plan.ordering);
    auto statement = m_db.prepared(sql.sql);
    statement->bindAll(sql.params);
    while (statement->step()) {
        StoredDocument document = documentFromRow(*statement);
        limitToReach(caller, document);
        take(document, *statement);
    }
}

int64_t DocumentStore::countOf(const Plan &plan, const DocumentQuery &query)
{
    if (plan.empty)
        return 0;
    SqlFragment sql;
    const std::string &from = plan.indexOnlyFrom ? *plan.indexOnlyFrom : plan.from;
    // Without a limit the order cannot change the count, and leaving it out spares a sort.
    if (query.limit)
        sql.append("SELECT COUNT(*) FROM (SELECT 1" + from).append(plan.where).append(plan.ordering).append(")");
    else
        sql.append("SELECT COUNT(*)" + from).append(plan.where);
    auto statement = m_db.prepared(sql.sql);
    statement->bindAll(sql.params).step();
    return statement->integer(0);
}

#ifdef MOVARA_FAULT_SWITCHES
void DocumentStore::setFailingQueries(const std::string &collection)
{
    m_failingQueries = collection;
}

void DocumentStore::failNextWriteIn(const std::string &collectionId)
{
    m_failingWriteIn = collectionId;
}
#endif

std::vector<StoredDocument> DocumentStore::query(const std::string &uid, const DocumentQuery &query)
{
#ifdef MOVARA_FAULT_SWITCHES
    if (!m_failingQueries.empty() && query.collection == m_failingQueries)
        throw BackendError("unavailable", "The database could not be reached for " + query.collection);
#endif
    const std::optional<SqliteReadTransaction> reading = readsAtOnce(query);
    const Caller caller = callerFor(uid);
    std::vector<StoredDocument> documents;
    readRows(caller, *planFor(caller, query), false,
             [&documents](StoredDocument &document, const SqliteStatement &) { documents.push_back(std::move(document)); });
    if (query.limitToLast)
        std::reverse(documents.begin(), documents.end());
    return documents;
}

bool DocumentStore::prepareIndex(bool group, const std::string &collectionId, const std::vector<std::string> &fields)
{
    return m_indexes->require(group, collectionId, fields) != nullptr;
}

int64_t DocumentStore::count(const std::string &uid, const DocumentQuery &query)
{
    const std::optional<SqliteReadTransaction> reading = readsAtOnce(query);
    return countOf(*planFor(callerFor(uid), query), query);
}

std::optional<SqliteReadTransaction> DocumentStore::readsAtOnce(const DocumentQuery &query)
{
    // The caller, a cursor document and the rows are read from one state of the database, opened once,
    // unless the query's index is still to be made, which writes.
    if (m_planning == QueryPlanning::indexed) {
        const std::vector<std::string> fields = QuerySqlBuilder::indexFieldsOf(query);
        if (!fields.empty()) {
            std::string collectionId = query.collection;
            if (!query.collectionGroup) {
                try {
                    collectionId = DocumentPath::collection(query.collection).id();
                } catch (...) {
                    return std::nullopt; // refused with its reason by the plan
                }
            }
            if (!m_indexes->find(query.collectionGroup, collectionId, fields))
                return std::nullopt;
        }
    }
    return std::optional<SqliteReadTransaction>(std::in_place, m_db);
}

DocumentStore::ListenerId DocumentStore::listenDocument(const std::string &uid, const std::string &path,
                                                        DocumentCallback onChange, ErrorCallback onError)
{
    auto listener = std::make_shared<Listener>();
    listener->document = DocumentPath::document(path);
    listener->onDocument = std::move(onChange);
    return addListener(uid, std::move(listener), std::move(onError));
}

DocumentStore::ListenerId DocumentStore::listenQuery(const std::string &uid, const DocumentQuery &query,
                                                     QueryCallback onChange, ErrorCallback onError)
{
    auto listener = std::make_shared<Listener>();
    listener->query = query;
    listener->onQuery = std::move(onChange);
    return addListener(uid, std::move(listener), std::move(onError));
}

DocumentStore::ListenerId DocumentStore::addListener(const std::string &uid, std::shared_ptr<Listener> listener,
                                                     ErrorCallback onError)
{
    listener->uid = uid;
    listener->onError = std::move(onError);
    const ListenerId id = m_nextListener++;
    const std::shared_ptr<Listener> added = m_listeners.emplace(id, std::move(listener)).first->second;
    Callers callers;
    if (!evaluate(*added, callers))
        m_listeners.erase(id);
    return id;
}

void DocumentStore::removeListener(ListenerId id)
{
    m_listeners.erase(id);
}

bool DocumentStore::evaluate(Listener &listener, Callers &callers)
{
    try {
        const Caller &caller = callerFor(callers, listener.uid);
        if (listener.document) {
            std::vector<Listener::Shown> state;
            std::optional<StoredDocument> document;
            // A listener that was shown the document learns that it is gone: that tells it nothing more,
            // while the rules, which decide on the document's data, could no longer let it read the absence.
            const bool wasShown = listener.delivered && !listener.state.empty();
            if (!wasShown || read(listener.document->text()))
                document = readChecked(caller, *listener.document);
            if (document)
                state.push_back(Listener::Shown::of(*document));
            if (listener.delivered && state == listener.state)
                return true;
            listener.state = std::move(state);
            listener.delivered = true;
            // A callback may remove its own listener; it must not run from inside the object it destroys.
            const DocumentCallback callback = listener.onDocument;
            callback(document);
            return true;
        }
        const DocumentQuery &query = *listener.query;
        const Plan found = plan(caller, query);
        auto page = std::make_shared<std::vector<StoredDocument>>();
        listener.keys.clear();
        readRows(caller, found, true, [&](StoredDocument &document, const SqliteStatement &row) {
            page->push_back(std::move(document));
            std::vector<SqlValue> &key = listener.keys.emplace_back();
            key.reserve(size_t(found.keyColumns));
            for (int i = 0; i < found.keyColumns; ++i)
                key.push_back(row.value(5 + i));
        });
        if (query.limitToLast) {
            std::reverse(page->begin(), page->end());
            std::reverse(listener.keys.begin(), listener.keys.end());
        }
        listener.page = std::move(page);
        listener.descending.clear();
        const std::vector<QueryOrder> order = QuerySqlBuilder::effectiveOrder(query);
        for (const auto &field : order)
            listener.descending.insert(listener.descending.end(), 2, field.descending);
        listener.descending.push_back(!order.empty() && order.back().descending);
        listener.keyOf.clear();
        if (!found.empty) {
            SqlFragment keyOf;
            keyOf.append("SELECT ").append(found.key).append(found.indexOnlyFrom ? *found.indexOnlyFrom : found.from);
            keyOf.append(found.where).append(" AND " + found.pathColumn + " = ?");
            listener.keyOf = std::move(keyOf.sql);
            listener.keyOfParams = std::move(keyOf.params);
        }
        listener.caller = caller;
        deliver(listener);
        return true;
    } catch (...) {
        // A listener that fails (access withdrawn, a bad query) ends with its error, as a one-shot read would.
        const ErrorCallback callback = listener.onError;
        if (callback)
            callback(errorFrom(std::current_exception()));
        return false;
    }
}

void DocumentStore::deliver(Listener &listener)
{
    // Compared and brought up to date in place, so that a delivery after one changed row copies that row's
    // path alone rather than the whole page's.
    const std::vector<StoredDocument> &documents = *listener.page;
    bool changed = !listener.delivered || listener.state.size() != documents.size();
    listener.state.resize(documents.size());
    for (size_t i = 0; i < documents.size(); ++i) {
        Listener::Shown &shown = listener.state[i];
        const StoredDocument &document = documents[i];
        if (shown.version == document.version && shown.path == document.path &&
            (document.partial ? shown.part == document.data : shown.part.is_null()))
            continue;
        changed = true;
        shown = Listener::Shown::of(document);
    }
    if (!changed)
        return;
    listener.delivered = true;
    // Held here, so that neither a callback that removes its listener nor a nested change pulls the page away.
    const std::shared_ptr<const std::vector<StoredDocument>> page = listener.page;
    const QueryCallback callback = listener.onQuery;
    callback(*page);
}

bool DocumentStore::update(Listener &listener, const Caller &caller, const std::vector<std::string> &changed,
                           const WrittenByPath &written)
{
    const DocumentQuery &query = *listener.query;
    if (query.limit && *query.limit == 0)
        return true;
    if (listener.keyOf.empty())
        return true; // the caller reaches nothing here until their access changes, which reads it all again
    if (listener.page.use_count() > 1)
        listener.page = std::make_shared<std::vector<StoredDocument>>(*listener.page);
    std::vector<StoredDocument> &page = *listener.page;
    std::vector<std::vector<SqlValue>> &keys = listener.keys;
    // The page holds the first rows of the result, or with limitToLast the last; the outermost row kept is
    // the boundary beyond which rows are not known.
    const bool fromEnd = query.limitToLast;
    for (const std::string &path : changed) {
        std::optional<Row> row;
        // What the commit wrote is what a read would give, so only whether the document is in the result, and
        // where, is asked of the database.
        const Written *known = written.find(path);
        if (!known || known->document) {
            auto statement = m_db.prepared(listener.keyOf);
            statement->bindAll(listener.keyOfParams).bind(path);
            std::optional<StoredDocument> document;
            if (statement->step())
                document = known ? known->document : read(path);
            if (document) {
                row.emplace(Row{std::move(*document), {}});
                limitToReach(caller, row->document);
                row->key.reserve(listener.descending.size());
                for (size_t i = 0; i < listener.descending.size(); ++i)
                    row->key.push_back(statement->value(int(i)));
            }
        }
        const bool full = query.limit && page.size() == size_t(*query.limit);
        const auto beyond = [&](const std::vector<SqlValue> &key) {
            return full && (fromEnd ? listener.compare(key, keys.front()) < 0 : listener.compare(key, keys.back()) > 0);
        };
        const auto at = std::find_if(page.begin(), page.end(), [&path](const StoredDocument &d) { return d.path == path; });
        if (at != page.end()) {
            // A row that leaves a full page, or moves out past its boundary, lets in rows not known here.
            if (full && (!row || beyond(row->key)))
                return false;
            keys.erase(keys.begin() + (at - page.begin()));
            page.erase(at);
        } else if (!row || beyond(row->key)) {
            continue;
        } else if (full) {
            page.erase(fromEnd ? page.begin() : page.end() - 1);
            keys.erase(fromEnd ? keys.begin() : keys.end() - 1);
        }
        if (!row)
            continue;
        size_t position = 0;
        while (position < keys.size() && listener.compare(keys[position], row->key) < 0)
            ++position;
        keys.insert(keys.begin() + position, std::move(row->key));
        page.insert(page.begin() + position, std::move(row->document));
    }
    return true;
}

void DocumentStore::notify(const std::vector<DocumentPath> &changed, const std::vector<Written> &written)
{
    const WrittenByPath writtenByPath(written);
    std::vector<ListenerId> ids;
    for (const auto &[id, listener] : m_listeners)
        ids.push_back(id);
    Callers callers;
    for (const ListenerId id : ids) {
        const auto found = m_listeners.find(id);
        if (found == m_listeners.end())
            continue;
        const std::shared_ptr<Listener> held = found->second;
        Listener &listener = *held;
        const std::string ownUser = "Users/" + listener.uid;
        // Changed documents that may lie in the listened result and decide alone whether they do; any other
        // relevant change (access, a cursor document) needs the whole query again.
        std::vector<std::string> rows;
        bool again = false;
        for (const DocumentPath &path : changed) {
            // The caller's user document names the organisation, so it can change what they reach.
            const bool isRoot = path.segments().size() == 2;
            if (path.text() == ownUser) {
                again = true;
            } else if (listener.document) {
                again = again || path.text() == listener.document->text() || path.text() == listener.document->rootDocument();
            } else {
                const DocumentQuery &query = *listener.query;
                const bool cursor = (query.start && query.start->documentPath == path.text()) ||
                                    (query.end && query.end->documentPath == path.text());
                const size_t depth = std::count(query.collection.begin(), query.collection.end(), '/');
                // The collection the document lies in, read off its path rather than made as a path of its own.
                const std::vector<std::string> &segments = path.segments();
                const bool inResult = query.collectionGroup
                                          ? segments[segments.size() - 2] == query.collection
                                          : std::string_view(path.text()).substr(0, path.text().size() - path.id().size() - 1) ==
                                                query.collection;
                const bool decidesAccess = query.collectionGroup ? isRoot
                                                                 : depth > 0 && isRoot && query.collection.starts_with(path.text() + "/");
                if (cursor || decidesAccess || (inResult && query.collectionGroup && isRoot))
                    again = true;
                else if (inResult && std::find(rows.begin(), rows.end(), path.text()) == rows.end())
                    rows.push_back(path.text());
            }
        }
        if (!again && rows.empty())
            continue;
        if (!again && listener.query && m_planning == QueryPlanning::indexed) {
            try {
                again = !update(listener, listener.caller ? *listener.caller : callerFor(callers, listener.uid), rows,
                                writtenByPath);
            } catch (...) {
                again = true;
            }
            if (!again) {
                deliver(listener);
                continue;
            }
        }
        if (!evaluate(listener, callers))
            m_listeners.erase(id);
    }
}

} // namespace movara::backend
