#pragma once

#include "backend/pending-removal.h"

#include "backend/documents/access-rules.h"
#include "backend/documents/document-path.h"
#include "backend/documents/document-query.h"
#include "backend/json.h"
#include "backend/sqlite-database.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace movara::backend {

class BackendError;
class FieldIndexes;

/// One stored document as a reader sees it.
struct StoredDocument {
    std::string path;
    Json data;
    int64_t createTime = 0;
    int64_t updateTime = 0;
    /// Grows with every write to the store; tells two states of one document apart.
    int64_t version = 0;
    /// Only what a peer sees of the document (see CollectionRule::peerFields): the data holds those fields
    /// alone, and the update time and the version, which would tell when the rest changed, are left out
    /// (the update time is the create time, the version 0).
    bool partial = false;

    std::string id() const { return path.substr(path.rfind('/') + 1); }
};

/// One write of a batch: a replace or merge set, an update of field paths, or a delete.
struct DocumentWrite {
    enum class Kind { set, update, remove };
    Kind kind = Kind::set;
    std::string path;
    Json data;
    bool merge = false;
};

/// The document store: documents in collections and sub-collections addressed by path, in one SQLite
/// database. Every request names the signed-in caller and passes the access rules first. A batch of
/// writes commits whole or not at all, and is on disk before the call returns. Listeners get the current
/// state when they start and every changed state after each commit.
///
/// Queries run over field indexes made on first use (see FieldIndexes), so that a page costs what the page
/// holds, and a query listener weighs each commit's changed documents against its page instead of running
/// its query again, unless the page's boundary moved.
///
/// Not thread-safe: one thread (the back end's worker) owns a store, and listener callbacks run on it.
class DocumentStore {
public:
    /// How queries find their documents: through field indexes, or by reading every document of the
    /// collection (the plain form that the indexed one must always agree with).
    enum class QueryPlanning { indexed, scan };

    using Clock = std::function<int64_t()>;
    using ErrorCallback = std::function<void(const BackendError &)>;
    using DocumentCallback = std::function<void(const std::optional<StoredDocument> &)>;
    using QueryCallback = std::function<void(const std::vector<StoredDocument> &)>;
    using ListenerId = int64_t;

    explicit DocumentStore(const std::string &fileName, AccessRules rules = AccessRules::standard(),
                           Clock clock = {}, QueryPlanning planning = QueryPlanning::indexed);
    ~DocumentStore();

    /// None when the document does not exist.
    std::optional<StoredDocument> get(const std::string &uid, const std::string &path);
    void set(const std::string &uid, const std::string &path, const Json &data, bool merge = false);
    /// Fails with "not-found" when the document does not exist.
    void update(const std::string &uid, const std::string &path, const Json &fields);
    /// Deleting a missing document succeeds.
    void remove(const std::string &uid, const std::string &path);
    /// Creates a document with a generated id; returns its path.
    std::string add(const std::string &uid, const std::string &collectionPath, const Json &data);
    void commit(const std::string &uid, const std::vector<DocumentWrite> &writes);
    /// A batch written with the server's rights: no access rules apply. For server functions only.
    void commitAsServer(const std::vector<DocumentWrite> &writes);
    /// Reads a document with the server's rights, for the back end's own work.
    std::optional<StoredDocument> getAsServer(const std::string &path);
    /// Removes the user's documents, as the server does when the account goes: the user document with
    /// everything below it, and every top-level document that names the user as its owner or creator, with
    /// everything below it (an organisation's own documents stay). Listeners hear of it once committed.
    std::unique_ptr<PendingRemoval> prepareUserRemoval(const std::string &uid);
    /// Every top-level document of a collection, with the server's rights, for the back end's own work.
    std::vector<StoredDocument> collectionAsServer(const std::string &collection);
    /// Called after each commit with the writer's uid ("" for the server) and each document the commit
    /// created, so that the back end can act on new documents as a hosted trigger would.
    using CreatedCallback = std::function<void(const std::string &writerUid, const StoredDocument &created)>;
    void onCreated(CreatedCallback callback) { m_onCreated = std::move(callback); }
    /// Where this back end serves uploaded media, for the tickets of signed-out senders (AccessRules::setMediaAddress).
    void setMediaAddress(std::function<std::string()> address);
    /// Which organisations hold what a person sent under a contact address (AccessRules::setContactHeld).
    void setContactHeld(AccessRules::ContactHeld held);
    /// One document a commit changes: its data after the commit, none when removed, and whether it is new.
    struct CommittedChange {
        std::string path;
        std::optional<Json> data;
        bool created = false;
    };
    /// Called inside each commit's transaction, before it commits, with every document it changes, so that
    /// records kept from documents elsewhere are written with them; when it throws, nothing is committed.
    using CommittingCallback = std::function<void(const std::vector<CommittedChange> &changes)>;
    void onCommitting(CommittingCallback callback) { m_onCommitting = std::move(callback); }

    std::vector<StoredDocument> query(const std::string &uid, const DocumentQuery &query);
    /// Makes and fills the field index with these fields when missing, as the first query that needs it would:
    /// a store written in bulk gets the indexes that the App's use leaves in a store. False when no more
    /// indexes may be made or the shape takes none.
    bool prepareIndex(bool group, const std::string &collectionId, const std::vector<std::string> &fields);
    /// For walks that meet a failed read: while set, every one-shot query of the collection (by its path) fails
    /// with "unavailable" before it reads a row; an empty name lets them work again. Defined only in builds
    /// with the back end's fault switches (MOVARA_FAULT_SWITCHES), so no other build can call it.
    void setFailingQueries(const std::string &collection);
    /// For walks that meet a failed write: the next commit that writes a document directly in a collection of this
    /// id (its last segment, "Messages" say) fails with "unavailable" before it changes anything, and the switch
    /// turns itself off. Defined only in builds with the back end's fault switches (MOVARA_FAULT_SWITCHES).
    void failNextWriteIn(const std::string &collectionId);
    int64_t count(const std::string &uid, const DocumentQuery &query);

    ListenerId listenDocument(const std::string &uid, const std::string &path, DocumentCallback onChange,
                              ErrorCallback onError);
    ListenerId listenQuery(const std::string &uid, const DocumentQuery &query, QueryCallback onChange,
                           ErrorCallback onError);
    void removeListener(ListenerId id);
    size_t listenerCount() const { return m_listeners.size(); }

    /// A new random document id.
    static std::string generateId();

private:
    struct Listener;
    struct Plan;
    /// A result row and the key that places it in the result's order.
    struct Row {
        StoredDocument document;
        std::vector<SqlValue> key;
    };
    /// The callers of one request or notification, each read once.
    using Callers = std::map<std::string, Caller>;

    Caller callerFor(const std::string &uid);
    const Caller &callerFor(Callers &callers, const std::string &uid);
    std::optional<StoredDocument> read(const std::string &path);
    /// The document as far as the caller reaches it; refused alike whether it exists or not.
    std::optional<StoredDocument> readChecked(const Caller &caller, const DocumentPath &path);
    /// Cuts a top-level document that the caller reaches as a peer down to what peers see.
    void limitToReach(const Caller &caller, StoredDocument &document) const;
    void toPeerView(const std::string &rootCollection, StoredDocument &document) const;
    Plan plan(const Caller &caller, const DocumentQuery &query);
    struct CachedPlan;
    /// The plan of a one-shot query: the one made before for the same caller and query where it rests on
    /// nothing that can have changed since, else made afresh.
    std::shared_ptr<const Plan> planFor(const Caller &caller, const DocumentQuery &query);
    /// A read transaction for a one-shot query, when nothing of it writes.
    std::optional<SqliteReadTransaction> readsAtOnce(const DocumentQuery &query);
    /// Hands each result row's document, cut to the caller's reach, and the statement on that row (whose key
    /// columns follow the document's when asked for) to take, in result order.
    using RowTaker = std::function<void(StoredDocument &document, const SqliteStatement &row)>;
    void readRows(const Caller &caller, const Plan &plan, bool withKeys, const RowTaker &take);
    int64_t countOf(const Plan &plan, const DocumentQuery &query);
    void requireWriteAccess(const Caller &caller, const DocumentPath &path, const std::optional<StoredDocument> &existing,
                            const Json *newData);
    void commitWrites(const std::optional<Caller> &caller, const std::vector<DocumentWrite> &writes);
    /// What a commit left of a document it changed, as a read would give it; none when it removed it.
    struct Written {
        std::string path;
        std::optional<StoredDocument> document;
    };
    class WrittenByPath;
    /// Tells the listeners of the changed paths; written holds what the commit knows of them, which spares
    /// reading those documents back (a path it does not hold is read).
    void notify(const std::vector<DocumentPath> &changed, const std::vector<Written> &written = {});
    ListenerId addListener(const std::string &uid, std::shared_ptr<Listener> listener, ErrorCallback onError);
    /// Runs the listener's query or read again and delivers what changed; false when the listener failed.
    bool evaluate(Listener &listener, Callers &callers);
    /// Weighs changed documents of a listened query against its page; false when the page must be read again.
    bool update(Listener &listener, const Caller &caller, const std::vector<std::string> &changed,
                const WrittenByPath &written);
    void deliver(Listener &listener);

    SqliteDatabase m_db;
    std::unique_ptr<FieldIndexes> m_indexes;
    AccessRules m_rules;
    Clock m_clock;
    QueryPlanning m_planning;
    CreatedCallback m_onCreated;
    CommittingCallback m_onCommitting;
    int64_t m_version = 0;
    /// Shared, so that a callback that removes its own listener does not destroy what is delivering it.
    std::map<ListenerId, std::shared_ptr<Listener>> m_listeners;
    ListenerId m_nextListener = 1;
    /// The top-level collection that limitToReach met last, and whether its rule has peer fields.
    mutable std::pair<std::string, bool> m_peerFieldsOf;
    std::string m_failingQueries;
    std::string m_failingWriteIn;
    /// Documents read so far: a plan made while it grew rests on what they said.
    int64_t m_reads = 0;
    /// The plans of one-shot queries (see planFor), the oldest dropped first past the bound.
    std::vector<std::unique_ptr<CachedPlan>> m_plans;
    static constexpr size_t kMaxCachedPlans = 64;
};

} // namespace movara::backend
