#include "host/services/documents/documents.service.h"

#include "embedding/encodable-json.h"
#include "embedding/json-message-codec.h"
#include "embedding/standard-message-codec.h"

#include <array>
#include <cstring>
#include <string_view>

namespace movara::host {

using backend::BackendError;
using backend::DocumentQuery;
using backend::DocumentStore;
using backend::DocumentWrite;
using backend::Json;
using backend::StoredDocument;
using embedding::EncodableValue;

namespace {

Json snapshotOf(const std::string &path, const std::optional<StoredDocument> &document)
{
    Json snapshot{{"path", path}, {"id", path.substr(path.rfind('/') + 1)}, {"exists", bool(document)}};
    if (document) {
        snapshot["data"] = document->data;
        snapshot["createTime"] = document->createTime;
        snapshot["updateTime"] = document->updateTime;
    }
    return snapshot;
}

void writeText(embedding::ByteWriter &out, std::string_view text)
{
    out.writeByte(embedding::StandardMessageCodec::String);
    out.writeSize(text.size());
    out.writeBytes(text.data(), text.size());
}

/// A fixed key as writeText writes it, in one go: every key of a snapshot is shorter than the sizes that take
/// more than one byte.
template <size_t N> void writeKey(embedding::ByteWriter &out, const char (&key)[N])
{
    static_assert(N - 1 < 254, "a longer key's size takes more than one byte");
    std::array<uint8_t, N + 1> bytes{embedding::StandardMessageCodec::String, uint8_t(N - 1)};
    std::memcpy(bytes.data() + 2, key, N - 1);
    out.writeBytes(bytes.data(), bytes.size());
}

void writeInteger(embedding::ByteWriter &out, int64_t value)
{
    embedding::jsonCodec::writeJson(out, Json(value));
}

/// A query's snapshot, {"documents": [...]} with each document as snapshotOf(path, document) has it, written
/// straight from the store's documents rather than built as JSON first.
void writeSnapshots(embedding::ByteWriter &out, const std::vector<StoredDocument> &documents)
{
    using C = embedding::StandardMessageCodec;
    out.writeByte(C::Map);
    out.writeSize(1);
    writeText(out, "documents");
    out.writeByte(C::List);
    out.writeSize(documents.size());
    for (const StoredDocument &document : documents) {
        // The keys in the order of their texts, as a message map holds them.
        out.writeByte(C::Map);
        out.writeSize(6);
        writeKey(out, "createTime");
        writeInteger(out, document.createTime);
        writeKey(out, "data");
        embedding::jsonCodec::writeJson(out, document.data);
        writeKey(out, "exists");
        out.writeByte(C::True);
        writeKey(out, "id");
        writeText(out, std::string_view(document.path).substr(document.path.rfind('/') + 1));
        writeKey(out, "path");
        writeText(out, document.path);
        writeKey(out, "updateTime");
        writeInteger(out, document.updateTime);
    }
}

std::string textOf(const Json &map, const char *key)
{
    const auto it = map.find(key);
    if (it == map.end() || !it->is_string())
        throw BackendError(backend::errorCodes::invalidArgument, std::string("missing argument ") + key);
    return it->get<std::string>();
}

DocumentWrite writeOf(const Json &write)
{
    if (!write.is_object())
        throw BackendError(backend::errorCodes::invalidArgument, "a write must be a map");
    const std::string type = textOf(write, "type");
    const auto data = write.find("data");
    const auto merge = write.find("merge");
    if ((data != write.end() && !data->is_object()) || (merge != write.end() && !merge->is_boolean()))
        throw BackendError(backend::errorCodes::invalidArgument, "a write's data must be a map and merge a flag");
    DocumentWrite result{DocumentWrite::Kind::set, textOf(write, "path"),
                         data != write.end() ? *data : Json::object(), merge != write.end() && merge->get<bool>()};
    if (type == "update")
        result.kind = DocumentWrite::Kind::update;
    else if (type == "delete")
        result.kind = DocumentWrite::Kind::remove;
    else if (type != "set")
        throw BackendError(backend::errorCodes::invalidArgument, "unknown write type " + type);
    return result;
}

// An event's envelope, made on the worker so that a large snapshot never holds the interface thread.
using Event = std::shared_ptr<const std::vector<uint8_t>>;

Event eventOf(const Json &snapshot)
{
    return std::make_shared<const std::vector<uint8_t>>(embedding::jsonCodec::encodeSuccessEnvelope(snapshot));
}

Event eventOf(const std::vector<StoredDocument> &documents)
{
    std::vector<uint8_t> bytes{0};
    embedding::ByteWriter writer(bytes);
    writeSnapshots(writer, documents);
    return std::make_shared<const std::vector<uint8_t>>(std::move(bytes));
}

} // namespace

// The reads and writes are store work alone: the worker answers them as soon as their arguments are read.
const MethodTable<DocumentsService> DocumentsService::kMethods = {{"listen", &DocumentsService::listen}};
const WorkerMethodTable<BackendHost> DocumentsService::kWorkerMethods = {
    {"get", &DocumentsService::get},       {"set", &DocumentsService::set},
    {"update", &DocumentsService::update}, {"delete", &DocumentsService::remove},
    {"add", &DocumentsService::add},       {"commit", &DocumentsService::commit},
    {"query", &DocumentsService::query},   {"count", &DocumentsService::count},
};

std::shared_ptr<DocumentsService> DocumentsService::create(embedding::BinaryMessenger &messenger, BackendHost &backend)
{
    std::shared_ptr<DocumentsService> service(new DocumentsService(messenger, backend));
    installMethodTable(messenger, kChannel, service, backend, kMethods, kWorkerMethods);
    return service;
}

DocumentsService::DocumentsService(embedding::BinaryMessenger &messenger, BackendHost &backend)
    : m_messenger(messenger), m_backend(backend)
{
}

// The messenger may already be gone: the channels' handlers hold the service weakly and fall silent.
DocumentsService::~DocumentsService() = default;

void DocumentsService::registerWith(embedding::PluginRegistrar &registrar)
{
    registrar.addPlugin(std::make_unique<SharedPlugin>(create(registrar.messenger(), BackendHost::instance())));
}

Json DocumentsService::get(const ServiceArgs &args, BackendHost &backend)
{
    const std::string path = args.text("path");
    return snapshotOf(path, backend.documents().get(backend.callerUid(), path));
}

Json DocumentsService::commitOne(const ServiceArgs &args, const char *type, BackendHost &backend)
{
    Json write = args.json();
    write["type"] = type;
    backend.documents().commit(backend.callerUid(), {writeOf(write)});
    return Json();
}

Json DocumentsService::set(const ServiceArgs &args, BackendHost &backend)
{
    return commitOne(args, "set", backend);
}

Json DocumentsService::update(const ServiceArgs &args, BackendHost &backend)
{
    return commitOne(args, "update", backend);
}

Json DocumentsService::remove(const ServiceArgs &args, BackendHost &backend)
{
    return commitOne(args, "delete", backend);
}

Json DocumentsService::add(const ServiceArgs &args, BackendHost &backend)
{
    const std::string collection = args.text("collection");
    const std::string path = backend.documents().add(backend.callerUid(), collection, args.map("data"));
    return Json{{"path", path}, {"id", path.substr(path.rfind('/') + 1)}};
}

Json DocumentsService::commit(const ServiceArgs &args, BackendHost &backend)
{
    std::vector<DocumentWrite> writes;
    for (const Json &write : args.list("writes"))
        writes.push_back(writeOf(write));
    backend.documents().commit(backend.callerUid(), writes);
    return Json();
}

void DocumentsService::query(const ServiceArgs &args, BackendHost &backend, embedding::ByteWriter &answer)
{
    const DocumentQuery query = DocumentQuery::fromJson(args.map("query"));
    auto documents = std::make_shared<std::vector<StoredDocument>>(backend.documents().query(backend.callerUid(), query));
    writeSnapshots(answer, *documents);
    // Freed on the worker's next turn, while the interface thread already takes up the reply.
    backend.postToWorker([documents = std::move(documents)]() {});
}

Json DocumentsService::count(const ServiceArgs &args, BackendHost &backend)
{
    const DocumentQuery query = DocumentQuery::fromJson(args.map("query"));
    return Json(backend.documents().count(backend.callerUid(), query));
}

void DocumentsService::listen(const ServiceArgs &args, const ServiceReply &reply)
{
    // Check the request now, so that a malformed one fails the call rather than the stream.
    if (args.has("query"))
        DocumentQuery::fromJson(args.map("query"));
    else
        backend::DocumentPath::document(args.text("document"));
    const int id = m_nextListener++;
    const std::string channel = kListenerChannelPrefix + std::to_string(id);
    std::weak_ptr<DocumentsService> weak = weak_from_this();
    embedding::EventChannel(m_messenger, channel)
        .setStreamHandler(embedding::StreamHandler{
            [weak, id](const EncodableValue &, std::unique_ptr<embedding::EventSink> sink)
                -> std::optional<embedding::StreamHandler::Error> {
                if (auto self = weak.lock())
                    self->attachSink(id, std::move(sink));
                return std::nullopt;
            },
            [weak, id](const EncodableValue &) -> std::optional<embedding::StreamHandler::Error> {
                if (auto self = weak.lock())
                    self->stopListener(id);
                return std::nullopt;
            }});
    // The store starts on it now rather than once the App opens the stream: that takes the App another
    // turn of its event loop, and the worker would meanwhile take up every read asked for after this one.
    startListener(id, args.json());
    reply.success(channel);
}

void DocumentsService::attachSink(int id, std::unique_ptr<embedding::EventSink> sink)
{
    const auto early = m_early.find(id);
    if (early == m_early.end())
        return; // stopped already
    const std::shared_ptr<embedding::EventSink> attached(std::move(sink));
    m_sinks[id] = attached;
    Early held = std::move(early->second);
    m_early.erase(early);
    for (const auto &event : held.events)
        attached->sendEnvelope(*event);
    if (held.failure)
        failListener(id, *held.failure);
}

void DocumentsService::startListener(int id, const Json &arguments)
{
    m_early[id];
    std::weak_ptr<DocumentsService> weak = weak_from_this();
    BackendHost &backend = m_backend;
    // Snapshots and errors cross to the interface thread, where the sink may only be used while the App
    // still listens; until the App has opened the stream they are held for it, in order.
    const auto deliver = [weak, id, &backend](Event event) {
        backend.postToMain([weak, id, event = std::move(event)]() {
            auto self = weak.lock();
            if (!self)
                return;
            if (const auto sink = self->m_sinks.find(id); sink != self->m_sinks.end())
                sink->second->sendEnvelope(*event);
            else if (const auto early = self->m_early.find(id); early != self->m_early.end())
                early->second.events.push_back(event);
        });
    };
    const auto fail = [weak, id, &backend](const BackendError &e) {
        backend.postToMain([weak, id, e]() {
            auto self = weak.lock();
            if (!self)
                return;
            if (const auto early = self->m_early.find(id); early != self->m_early.end())
                early->second.failure = e;
            else
                self->failListener(id, e);
        });
    };
    m_backend.postToWorker([weak, id, arguments, deliver, fail, &backend]() {
        auto self = weak.lock();
        if (!self)
            return;
        try {
            DocumentStore &store = backend.documents();
            const std::string uid = backend.callerUid();
            DocumentStore::ListenerId listener = 0;
            if (const auto query = arguments.find("query"); query != arguments.end()) {
                listener = store.listenQuery(uid, DocumentQuery::fromJson(*query),
                                             [deliver](const auto &documents) { deliver(eventOf(documents)); }, fail);
            } else {
                const std::string path = arguments["document"].get<std::string>();
                listener = store.listenDocument(
                    uid, path, [deliver, path](const auto &document) { deliver(eventOf(snapshotOf(path, document))); }, fail);
            }
            self->m_storeListeners[id] = listener;
        } catch (...) {
            fail(backend::errorFrom(std::current_exception()));
        }
    });
}

void DocumentsService::failListener(int id, const BackendError &error)
{
    const auto sink = m_sinks.find(id);
    if (sink == m_sinks.end())
        return;
    sink->second->error(error.code(), error.what());
    sink->second->endOfStream();
    m_sinks.erase(sink);
    closeListenerChannel(id);
    // The store has dropped a listener that failed; whatever is left of ours on the worker goes too.
    std::weak_ptr<DocumentsService> weak = weak_from_this();
    m_backend.postToWorker([weak, id]() {
        if (auto self = weak.lock())
            self->m_storeListeners.erase(id);
    });
}

void DocumentsService::closeListenerChannel(int id)
{
    embedding::EventChannel(m_messenger, kListenerChannelPrefix + std::to_string(id)).setStreamHandler(std::nullopt);
}

void DocumentsService::stopListener(int id)
{
    m_sinks.erase(id);
    m_early.erase(id);
    closeListenerChannel(id);
    std::weak_ptr<DocumentsService> weak = weak_from_this();
    BackendHost &backend = m_backend;
    m_backend.postToWorker([weak, id, &backend]() {
        auto self = weak.lock();
        if (!self)
            return;
        const auto listener = self->m_storeListeners.find(id);
        if (listener == self->m_storeListeners.end())
            return;
        backend.documents().removeListener(listener->second);
        self->m_storeListeners.erase(listener);
    });
}

} // namespace movara::host
