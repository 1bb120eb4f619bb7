#include "sdk/document-database.h"

#include "embedding/encodable-json.h"
#include "embedding/json-message-codec.h"
#include "embedding/json-method-call.h"
#include "embedding/method-reply.h"
#include "embedding/method-channel.h"
#include "sdk/query-reply.h"

#include <array>
#include <initializer_list>
#include <utility>

namespace movara {

namespace {

/// An object of the fields in their order. The JSON library's braced lists tell an object from a list only
/// after building every pair as a list of its own; a query's terms are built on every page read.
Json objectOf(std::initializer_list<std::pair<const char *, Json>> fields)
{
    Json object = Json::object();
    auto &members = object.get_ref<Json::object_t &>();
    members.reserve(fields.size());
    for (const auto &[key, value] : fields)
        members.emplace_back(key, value);
    return object;
}

std::string lastSegment(const std::string &path)
{
    return path.substr(path.rfind('/') + 1);
}

/// A listener whose event channel is known only once the service has answered "listen".
class ChannelListener : public ListenerRegistration {
public:
    struct State {
        bool cancelled = false;
        std::unique_ptr<embedding::EventSubscription> subscription;
    };

    explicit ChannelListener(std::shared_ptr<State> state) : m_state(std::move(state)) {}
    ~ChannelListener() override { cancel(); }

    void cancel() override
    {
        m_state->cancelled = true;
        if (m_state->subscription)
            m_state->subscription->cancel();
    }

private:
    std::shared_ptr<State> m_state;
};

} // namespace

QFuture<Json> DocumentDatabase::call(const std::string &method, const Json &arguments)
{
    // Pages of documents are the channel's bulk: they go straight between bytes and JSON.
    return embedding::invokeJsonMethod(m_messenger, kChannel, method, arguments);
}

QFuture<QuerySnapshot> DocumentDatabase::query(const Json &spec)
{
    // The terms are written into the call as they stand, and the documents read out of the reply, with no
    // JSON of the whole call or the whole reply in between.
    return embedding::sendMethodCall<QuerySnapshot>(m_messenger, kChannel, "query",
                                                    embedding::jsonCodec::encodeMethodCall("query", "query", spec),
                                                    readQueryReply);
}

std::unique_ptr<ListenerRegistration> DocumentDatabase::listen(const Json &arguments,
                                                               std::function<void(const Json &)> onNext,
                                                               ErrorListener onError)
{
    return listenRead(
        arguments,
        [onNext](const uint8_t *data, size_t size) -> std::function<void()> {
            auto event = std::make_shared<const Json>(embedding::jsonCodec::decodeEnvelope(data, size));
            return [onNext, event] { onNext(*event); };
        },
        std::move(onError));
}

std::unique_ptr<ListenerRegistration> DocumentDatabase::listenRead(const Json &arguments, ReadEvent read,
                                                                   ErrorListener onError)
{
    auto state = std::make_shared<ChannelListener::State>();
    auto &messenger = m_messenger;
    call("listen", arguments)
        .then([state, &messenger, read, onError](const Json &reply) {
            const std::string channel = reply.get<std::string>();
            if (state->cancelled) {
                // Cancelled before the stream was opened: let the service drop it.
                embedding::MethodChannel(messenger, channel).invokeMethod("cancel");
                return;
            }
            embedding::EventChannel::Listener listener;
            listener.readEvent = read;
            listener.onError = [onError](const embedding::PlatformException &e) {
                if (onError)
                    onError(e);
            };
            state->subscription = embedding::EventChannel(messenger, channel).listen({}, std::move(listener));
        })
        .onFailed([onError](const std::exception &e) {
            if (onError)
                onError(e);
        });
    return std::make_unique<ChannelListener>(state);
}

Query DocumentDatabase::collectionGroup(const std::string &id)
{
    return Query(*this, Json{{"collection", id}, {"collectionGroup", true}});
}

DocumentReference::DocumentReference(DocumentDatabase &database, std::string path)
    : m_database(&database), m_path(std::move(path))
{
}

std::string DocumentReference::id() const
{
    return lastSegment(m_path);
}

CollectionReference DocumentReference::parent() const
{
    return CollectionReference(*m_database, m_path.substr(0, m_path.rfind('/')));
}

CollectionReference DocumentReference::collection(const std::string &id) const
{
    return CollectionReference(*m_database, m_path + "/" + id);
}

QFuture<DocumentSnapshot> DocumentReference::get() const
{
    return m_database->call("get", Json{{"path", m_path}}).then([](const Json &reply) {
        return DocumentSnapshot::fromJson(reply);
    });
}

QFuture<void> DocumentReference::set(const Json &data, bool merge) const
{
    return m_database->call("set", Json{{"path", m_path}, {"data", data}, {"merge", merge}}).then([](const Json &) {});
}

QFuture<void> DocumentReference::update(const Json &fields) const
{
    return m_database->call("update", Json{{"path", m_path}, {"data", fields}}).then([](const Json &) {});
}

QFuture<void> DocumentReference::remove() const
{
    return m_database->call("delete", Json{{"path", m_path}}).then([](const Json &) {});
}

std::unique_ptr<ListenerRegistration> DocumentReference::snapshots(std::function<void(const DocumentSnapshot &)> onNext,
                                                                   ErrorListener onError) const
{
    return m_database->listenRead(
        Json{{"document", m_path}},
        [onNext](const uint8_t *data, size_t size) -> std::function<void()> {
            auto snapshot = std::make_shared<const DocumentSnapshot>(
                DocumentSnapshot::fromJson(embedding::jsonCodec::decodeEnvelope(data, size)));
            return [onNext, snapshot] { onNext(*snapshot); };
        },
        std::move(onError));
}

Query Query::where(const std::string &field, const std::string &op, const Json &value) &&
{
    m_spec["where"].push_back(objectOf({{"field", field}, {"op", op}, {"value", value}}));
    return std::move(*this);
}

Query Query::orderBy(const std::string &field, bool descending) &&
{
    m_spec["orderBy"].push_back(objectOf({{"field", field}, {"descending", descending}}));
    return std::move(*this);
}

Query Query::limit(int64_t count) &&
{
    m_spec["limit"] = count;
    m_spec["limitToLast"] = false;
    return std::move(*this);
}

Query Query::limitToLast(int64_t count) &&
{
    m_spec["limit"] = count;
    m_spec["limitToLast"] = true;
    return std::move(*this);
}

Query Query::cursor(const char *key, Json cursor) &&
{
    // A query has one start and one end: a new cursor replaces the one at the same end.
    // Named arrays, not a conditional over two braced lists: the chosen list's elements would die with the
    // full expression, before the loop reads them.
    static constexpr std::array<const char *, 2> kStarts{"startAt", "startAfter"};
    static constexpr std::array<const char *, 2> kEnds{"endAt", "endBefore"};
    const bool isStart = std::string_view(key).starts_with("start");
    for (const char *other : isStart ? kStarts : kEnds)
        m_spec.erase(other);
    m_spec[key] = std::move(cursor);
    return std::move(*this);
}

QFuture<QuerySnapshot> Query::get() const
{
    return m_database->query(m_spec);
}

QFuture<int64_t> Query::count() const
{
    return m_database->call("count", Json{{"query", m_spec}}).then([](const Json &reply) {
        return reply.get<int64_t>();
    });
}

std::unique_ptr<ListenerRegistration> Query::snapshots(std::function<void(const QuerySnapshot &)> onNext,
                                                       ErrorListener onError) const
{
    // An event holds the same snapshot as a query's reply, and is read the same way.
    return m_database->listenRead(
        Json{{"query", m_spec}},
        [onNext](const uint8_t *data, size_t size) -> std::function<void()> {
            auto snapshot = std::make_shared<const QuerySnapshot>(readQueryReply(data, size));
            return [onNext, snapshot] { onNext(*snapshot); };
        },
        std::move(onError));
}

CollectionReference::CollectionReference(DocumentDatabase &database, std::string path)
    : Query(database, Json{{"collection", path}}), m_path(std::move(path))
{
}

std::string CollectionReference::id() const
{
    return lastSegment(m_path);
}

DocumentReference CollectionReference::doc(const std::string &id) const
{
    return DocumentReference(*m_database, m_path + "/" + id);
}

QFuture<DocumentReference> CollectionReference::add(const Json &data) const
{
    DocumentDatabase *database = m_database;
    return database->call("add", Json{{"collection", m_path}, {"data", data}}).then([database](const Json &reply) {
        return DocumentReference(*database, reply.at("path").get<std::string>());
    });
}

WriteBatch &WriteBatch::set(const DocumentReference &document, const Json &data, bool merge)
{
    m_writes.push_back(Json{{"type", "set"}, {"path", document.path()}, {"data", data}, {"merge", merge}});
    return *this;
}

WriteBatch &WriteBatch::update(const DocumentReference &document, const Json &fields)
{
    m_writes.push_back(Json{{"type", "update"}, {"path", document.path()}, {"data", fields}});
    return *this;
}

WriteBatch &WriteBatch::remove(const DocumentReference &document)
{
    m_writes.push_back(Json{{"type", "delete"}, {"path", document.path()}});
    return *this;
}

QFuture<void> WriteBatch::commit() const
{
    return m_database->call("commit", Json{{"writes", m_writes}}).then([](const Json &) {});
}

} // namespace movara
