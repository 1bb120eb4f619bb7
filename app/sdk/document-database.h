#pragma once

#include "embedding/binary-messenger.h"
#include "embedding/event-channel.h"
#include "models/json.h"
#include "sdk/document-snapshot.h"

#include <QFuture>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace movara {

class DocumentDatabase;

/// A live listener; cancel() or dropping it stops the deliveries.
class ListenerRegistration {
public:
    virtual ~ListenerRegistration() = default;
    virtual void cancel() = 0;
};

/// Failures reach onError as embedding::PlatformException with the store's code ("permission-denied",
/// "invalid-argument", "not-found", "unauthenticated", ...).
using ErrorListener = std::function<void(const std::exception &)>;

class CollectionReference;

/// One document's address.
class DocumentReference {
public:
    DocumentReference(DocumentDatabase &database, std::string path);

    const std::string &path() const { return m_path; }
    std::string id() const;
    CollectionReference parent() const;
    CollectionReference collection(const std::string &id) const;

    QFuture<DocumentSnapshot> get() const;
    /// Replaces the document, or with merge writes the given fields into it.
    QFuture<void> set(const Json &data, bool merge = false) const;
    /// Changes the given fields (dotted paths reach into maps); fails with "not-found" when it is missing.
    QFuture<void> update(const Json &fields) const;
    QFuture<void> remove() const;
    std::unique_ptr<ListenerRegistration> snapshots(std::function<void(const DocumentSnapshot &)> onNext,
                                                    ErrorListener onError = {}) const;

private:
    DocumentDatabase *m_database;
    std::string m_path;
};

/// A query over a collection or a collection group; each step returns a new query. A step on a query that
/// is given up (a temporary, or std::move of one) takes its spec over instead of copying it, so that a chain
/// of steps copies nothing.
class Query {
public:
    Query where(const std::string &field, const std::string &op, const Json &value) const &
    {
        return Query(*this).where(field, op, value);
    }
    Query where(const std::string &field, const std::string &op, const Json &value) &&;
    Query orderBy(const std::string &field, bool descending = false) const & { return Query(*this).orderBy(field, descending); }
    Query orderBy(const std::string &field, bool descending = false) &&;
    Query limit(int64_t count) const & { return Query(*this).limit(count); }
    Query limit(int64_t count) &&;
    Query limitToLast(int64_t count) const & { return Query(*this).limitToLast(count); }
    Query limitToLast(int64_t count) &&;
    Query startAt(const Json &values) const & { return Query(*this).startAt(values); }
    Query startAt(const Json &values) && { return std::move(*this).cursor("startAt", Json{{"values", values}}); }
    Query startAfter(const Json &values) const & { return Query(*this).startAfter(values); }
    Query startAfter(const Json &values) && { return std::move(*this).cursor("startAfter", Json{{"values", values}}); }
    Query endAt(const Json &values) const & { return Query(*this).endAt(values); }
    Query endAt(const Json &values) && { return std::move(*this).cursor("endAt", Json{{"values", values}}); }
    Query endBefore(const Json &values) const & { return Query(*this).endBefore(values); }
    Query endBefore(const Json &values) && { return std::move(*this).cursor("endBefore", Json{{"values", values}}); }
    Query startAfterDocument(const DocumentSnapshot &document) const & { return Query(*this).startAfterDocument(document); }
    Query startAfterDocument(const DocumentSnapshot &document) &&
    {
        return std::move(*this).cursor("startAfter", Json{{"document", document.path}});
    }

    QFuture<QuerySnapshot> get() const;
    /// The number of documents the query matches, counted by the store.
    QFuture<int64_t> count() const;
    std::unique_ptr<ListenerRegistration> snapshots(std::function<void(const QuerySnapshot &)> onNext,
                                                    ErrorListener onError = {}) const;

    const Json &spec() const { return m_spec; }

protected:
    Query(DocumentDatabase &database, Json spec) : m_database(&database), m_spec(std::move(spec)) {}
    Query cursor(const char *key, Json cursor) &&;

    DocumentDatabase *m_database;
    Json m_spec;

    friend class DocumentDatabase;
};

class CollectionReference : public Query {
public:
    CollectionReference(DocumentDatabase &database, std::string path);
    const std::string &path() const { return m_path; }
    std::string id() const;
    DocumentReference doc(const std::string &id) const;
    /// Creates a document with a generated id.
    QFuture<DocumentReference> add(const Json &data) const;

private:
    std::string m_path;
};

/// Writes that commit together or not at all.
class WriteBatch {
public:
    explicit WriteBatch(DocumentDatabase &database) : m_database(&database) {}
    WriteBatch &set(const DocumentReference &document, const Json &data, bool merge = false);
    WriteBatch &update(const DocumentReference &document, const Json &fields);
    WriteBatch &remove(const DocumentReference &document);
    QFuture<void> commit() const;

private:
    DocumentDatabase *m_database;
    Json m_writes = Json::array();
};

/// The App's client of the documents service.
class DocumentDatabase {
public:
    static constexpr const char *kChannel = "movara/documents";

    explicit DocumentDatabase(embedding::BinaryMessenger &messenger) : m_messenger(messenger) {}

    CollectionReference collection(const std::string &path) { return CollectionReference(*this, path); }
    DocumentReference doc(const std::string &path) { return DocumentReference(*this, path); }
    Query collectionGroup(const std::string &id);
    WriteBatch batch() { return WriteBatch(*this); }

    /// One call to the service; the reply's JSON.
    QFuture<Json> call(const std::string &method, const Json &arguments);
    /// One "query" call for the query's terms; its reply read straight into the documents.
    QFuture<QuerySnapshot> query(const Json &spec);
    /// Starts a listener whose events are JSON snapshots.
    std::unique_ptr<ListenerRegistration> listen(const Json &arguments, std::function<void(const Json &)> onNext,
                                                 ErrorListener onError);
    /// The same with each event read into what the listener keeps by `read`, on a worker when it is large
    /// (see embedding::EventChannel::Listener::readEvent).
    using ReadEvent = std::function<std::function<void()>(const uint8_t *data, size_t size)>;
    std::unique_ptr<ListenerRegistration> listenRead(const Json &arguments, ReadEvent read, ErrorListener onError);

private:
    embedding::BinaryMessenger &m_messenger;
};

} // namespace movara
