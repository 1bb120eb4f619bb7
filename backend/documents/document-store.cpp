#include "backend/documents/document-store.h"

#include "backend/backend-error.h"
#include "backend/documents/document-limits.h"
#include "backend/documents/field-values.h"

#include <algorithm>
#include <chrono>
#include <random>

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
)sql";

constexpr const char *kColumns = "d.path, d.data, d.create_time, d.update_time, d.version";

int64_t systemMilliseconds()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

StoredDocument documentFromRow(const SqliteStatement &row)
{
    return StoredDocument{row.text(0), parseDocumentText(row.text(1)), row.integer(2), row.integer(3), row.integer(4)};
}

[[noreturn]] void denied(const std::string &path)
{
    throw BackendError("permission-denied", "Missing or insufficient permissions for " + path);
}

} // namespace

struct DocumentStore::Listener {
    std::string uid;
    std::optional<DocumentPath> document;
    std::optional<DocumentQuery> query;
    DocumentCallback onDocument;
    QueryCallback onQuery;
    ErrorCallback onError;
    bool delivered = false;
    /// The delivered state: (path, version) of each document, to skip commits that change nothing here.
    std::vector<std::pair<std::string, int64_t>> state;
};

DocumentStore::DocumentStore(const std::string &fileName, AccessRules rules, Clock clock)
    : m_db(fileName), m_rules(std::move(rules)), m_clock(clock ? std::move(clock) : Clock(systemMilliseconds))
{
    m_db.execute(kSchema);
    m_read.emplace(m_db, std::string("SELECT ") + kColumns + " FROM documents d WHERE d.path = ?");
    SqliteStatement last(m_db, "SELECT COALESCE(MAX(version), 0) FROM documents");
    last.step();
    m_version = last.integer(0);
}

DocumentStore::~DocumentStore() = default;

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
    }
    return caller;
}

std::optional<StoredDocument> DocumentStore::read(const std::string &path)
{
    // Reset on the way out, whatever happens: a statement left on a row holds its read snapshot open.
    struct ResetOnExit {
        SqliteStatement &statement;
        ~ResetOnExit() { statement.reset(); }
    } resetOnExit{*m_read};
    m_read->bind(path);
    if (!m_read->step())
        return std::nullopt;
    return documentFromRow(*m_read);
}

std::optional<StoredDocument> DocumentStore::readChecked(const Caller &caller, const DocumentPath &path)
{
    std::optional<StoredDocument> document = read(path.text());
    const bool isRoot = path.segments().size() == 2;
    const std::optional<StoredDocument> root = isRoot ? document : read(path.rootDocument());
    // Refused alike whether the document exists or not, so that a refusal tells nothing about another's data.
    if (!m_rules.allows(caller, path.rootCollection(), path.segments()[1], root ? &root->data : nullptr))
        denied(path.text());
    return document;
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
    set(uid, path, data);
    return path;
}

void DocumentStore::requireWriteAccess(const Caller &caller, const DocumentPath &path,
                                       const std::optional<StoredDocument> &existing, const Json *newData)
{
    const std::string &collection = path.rootCollection();
    const std::string &rootId = path.segments()[1];
    if (!existing && newData && !m_rules.allowsCreate(caller, collection, rootId))
        denied(path.text());
    if (path.segments().size() == 2) {
        // A top-level document must be the caller's before and after the write, so nobody takes over
        // another's document or writes one that they could not read back.
        const Json *before = existing ? &existing->data : nullptr;
        if (existing && !m_rules.allows(caller, collection, rootId, before))
            denied(path.text());
        if (newData && !m_rules.allows(caller, collection, rootId, newData))
            denied(path.text());
        if (!existing && !newData && !m_rules.allows(caller, collection, rootId, nullptr))
            denied(path.text());
        if (newData && !m_rules.allowsFieldChanges(caller, collection, rootId, before, *newData))
            denied(path.text());
        return;
    }
    const std::optional<StoredDocument> root = read(path.rootDocument());
    if (!m_rules.allows(caller, collection, rootId, root ? &root->data : nullptr))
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
        requestBytes += write.path.size() + write.data.dump().size();
        if (requestBytes > documentLimits::kMaxRequestBytes)
            throw BackendError("invalid-argument", "a request is larger than 10 MiB");
    }
    if (writes.empty())
        return;

    const int64_t now = m_clock();
    int64_t version = m_version;
    {
        SqliteTransaction transaction(m_db);
        SqliteStatement upsert(m_db,
                               "INSERT INTO documents (path, parent, collection_id, root, root_collection, root_id, "
                               "data, create_time, update_time, version) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?) "
                               "ON CONFLICT(path) DO UPDATE SET data = excluded.data, "
                               "update_time = excluded.update_time, version = excluded.version");
        SqliteStatement erase(m_db, "DELETE FROM documents WHERE path = ?");
        for (size_t i = 0; i < writes.size(); ++i) {
            const DocumentWrite &write = writes[i];
            const DocumentPath &path = paths[i];
            const std::optional<StoredDocument> existing = read(path.text());
            if (write.kind == DocumentWrite::Kind::remove) {
                if (caller)
                    requireWriteAccess(*caller, path, existing, nullptr);
                erase.reset();
                erase.bind(path.text()).run();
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
            std::string text = documentLimits::storedText(data);
            const DocumentPath parent = path.parent();
            upsert.reset();
            upsert.bindAll({path.text(), parent.text(), parent.id(), path.rootDocument(), path.rootCollection(),
                            path.segments()[1], std::move(text), existing ? existing->createTime : now, now, ++version});
            upsert.run();
        }
        transaction.commit();
    }
    m_version = version;
    notify(paths);
}

std::vector<StoredDocument> DocumentStore::runQuery(const Caller &caller, const DocumentQuery &query, bool countOnly,
                                                    int64_t *count)
{
    SqlFragment sql;
    std::optional<std::string> rootCollection;
    if (query.collectionGroup) {
        DocumentPath::checkSegment(query.collection);
        sql.append(" WHERE d.collection_id = ").bind(query.collection);
    } else {
        const DocumentPath collection = DocumentPath::collection(query.collection);
        rootCollection = collection.rootCollection();
        sql.append(" WHERE d.parent = ").bind(collection.text());
    }
    const QuerySqlBuilder builder(query, [this, &caller](const std::string &path) -> std::optional<Json> {
        const auto document = readChecked(caller, DocumentPath::document(path));
        return document ? std::optional<Json>(document->data) : std::nullopt;
    });
    sql.append(" AND ").append(builder.conditions());
    sql.append(" AND ").append(m_rules.sqlCondition(caller, rootCollection));
    sql.append(builder.ordering());

    const std::string from = " FROM documents d LEFT JOIN documents r ON r.path = d.root";
    if (countOnly) {
        SqliteStatement statement(m_db, "SELECT COUNT(*) FROM (SELECT d.path" + from + sql.sql + ")");
        statement.bindAll(sql.params).step();
        *count = statement.integer(0);
        return {};
    }
    SqliteStatement statement(m_db, std::string("SELECT ") + kColumns + from + sql.sql);
    statement.bindAll(sql.params);
    std::vector<StoredDocument> documents;
    while (statement.step())
        documents.push_back(documentFromRow(statement));
    if (query.limitToLast)
        std::reverse(documents.begin(), documents.end());
    return documents;
}

std::vector<StoredDocument> DocumentStore::query(const std::string &uid, const DocumentQuery &query)
{
    return runQuery(callerFor(uid), query, false, nullptr);
}

int64_t DocumentStore::count(const std::string &uid, const DocumentQuery &query)
{
    int64_t result = 0;
    runQuery(callerFor(uid), query, true, &result);
    return result;
}

DocumentStore::ListenerId DocumentStore::listenDocument(const std::string &uid, const std::string &path,
                                                        DocumentCallback onChange, ErrorCallback onError)
{
    auto listener = std::make_unique<Listener>();
    listener->document = DocumentPath::document(path);
    listener->onDocument = std::move(onChange);
    return addListener(uid, std::move(listener), std::move(onError));
}

DocumentStore::ListenerId DocumentStore::listenQuery(const std::string &uid, const DocumentQuery &query,
                                                     QueryCallback onChange, ErrorCallback onError)
{
    auto listener = std::make_unique<Listener>();
    listener->query = query;
    listener->onQuery = std::move(onChange);
    return addListener(uid, std::move(listener), std::move(onError));
}

DocumentStore::ListenerId DocumentStore::addListener(const std::string &uid, std::unique_ptr<Listener> listener,
                                                     ErrorCallback onError)
{
    listener->uid = uid;
    listener->onError = std::move(onError);
    const ListenerId id = m_nextListener++;
    Listener &added = *m_listeners.emplace(id, std::move(listener)).first->second;
    if (!evaluate(added))
        m_listeners.erase(id);
    return id;
}

void DocumentStore::removeListener(ListenerId id)
{
    m_listeners.erase(id);
}

bool DocumentStore::evaluate(Listener &listener)
{
    try {
        const Caller caller = callerFor(listener.uid);
        std::vector<std::pair<std::string, int64_t>> state;
        if (listener.document) {
            const auto document = readChecked(caller, *listener.document);
            if (document)
                state.emplace_back(document->path, document->version);
            if (listener.delivered && state == listener.state)
                return true;
            listener.state = std::move(state);
            listener.delivered = true;
            // A callback may remove its own listener; it must not run from inside the object it destroys.
            const DocumentCallback callback = listener.onDocument;
            callback(document);
        } else {
            const auto documents = runQuery(caller, *listener.query, false, nullptr);
            for (const auto &document : documents)
                state.emplace_back(document.path, document.version);
            if (listener.delivered && state == listener.state)
                return true;
            listener.state = std::move(state);
            listener.delivered = true;
            const QueryCallback callback = listener.onQuery;
            callback(documents);
        }
        return true;
    } catch (...) {
        // A listener that fails (access withdrawn, a bad query) ends with its error, as a one-shot read would.
        const ErrorCallback callback = listener.onError;
        if (callback)
            callback(errorFrom(std::current_exception()));
        return false;
    }
}

void DocumentStore::notify(const std::vector<DocumentPath> &changed)
{
    std::vector<ListenerId> ids;
    for (const auto &[id, listener] : m_listeners)
        ids.push_back(id);
    for (const ListenerId id : ids) {
        const auto found = m_listeners.find(id);
        if (found == m_listeners.end())
            continue;
        Listener &listener = *found->second;
        const std::string ownUser = "Users/" + listener.uid;
        const bool relevant = std::any_of(changed.begin(), changed.end(), [&listener, &ownUser](const DocumentPath &path) {
            // The caller's user document names the organisation, so it can change what they reach.
            if (path.text() == ownUser)
                return true;
            const bool isRoot = path.segments().size() == 2;
            if (listener.document)
                return path.text() == listener.document->text() || path.text() == listener.document->rootDocument();
            const DocumentQuery &query = *listener.query;
            if (query.collectionGroup)
                return isRoot || path.parent().id() == query.collection;
            if (path.parent().text() == query.collection)
                return true;
            const size_t depth = std::count(query.collection.begin(), query.collection.end(), '/');
            return depth > 0 && isRoot && query.collection.starts_with(path.text() + "/");
        });
        if (relevant && !evaluate(listener))
            m_listeners.erase(id);
    }
}

} // namespace movara::backend
