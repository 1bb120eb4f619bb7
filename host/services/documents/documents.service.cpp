#include "host/services/documents/documents.service.h"

#include "embedding/encodable-json.h"
#include "embedding/json-message-codec.h"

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

/// The query's documents are not needed afterwards: their data moves into the answer instead of being copied.
Json snapshotOf(std::vector<StoredDocument> documents)
{
    Json list = Json::array();
    list.get_ref<Json::array_t &>().reserve(documents.size());
    for (auto &document : documents) {
        // The keys in the order the message writes them, so that the snapshot is written as it is made.
        Json snapshot = Json::object();
        auto &fields = snapshot.get_ref<Json::object_t &>();
        fields.reserve(6);
        fields.emplace_back("createTime", document.createTime);
        fields.emplace_back("data", std::move(document.data));
        fields.emplace_back("exists", true);
        fields.emplace_back("id", document.path.substr(document.path.rfind('/') + 1));
        fields.emplace_back("path", std::move(document.path));
        fields.emplace_back("updateTime", document.updateTime);
        list.push_back(std::move(snapshot));
    }
    return Json{{"documents", std::move(list)}};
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

/// An event's envelope, made on the worker so that a large snapshot never holds the interface thread.
std::shared_ptr<const std::vector<uint8_t>> eventOf(const Json &snapshot)
{
    return std::make_shared<const std::vector<uint8_t>>(
        embedding::jsonCodec::encodeSuccessEnvelope(snapshot));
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

Json DocumentsService::query(const ServiceArgs &args, BackendHost &backend)
{
    const DocumentQuery query = DocumentQuery::fromJson(args.map("query"));
    return snapshotOf(backend.documents().query(backend.callerUid(), query));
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
            [weak, id, arguments = args.json()](const EncodableValue &, std::unique_ptr<embedding::EventSink> sink)
                -> std::optional<embedding::StreamHandler::Error> {
                if (auto self = weak.lock())
                    self->startListener(id, arguments, std::move(sink));
                return std::nullopt;
            },
            [weak, id](const EncodableValue &) -> std::optional<embedding::StreamHandler::Error> {
                if (auto self = weak.lock())
                    self->stopListener(id);
                return std::nullopt;
            }});
    reply.success(channel);
}

void DocumentsService::startListener(int id, const Json &arguments, std::unique_ptr<embedding::EventSink> sink)
{
    m_sinks[id] = std::shared_ptr<embedding::EventSink>(std::move(sink));
    std::weak_ptr<DocumentsService> weak = weak_from_this();
    BackendHost &backend = m_backend;
    // Snapshots and errors cross to the interface thread, where the sink may only be used while the App
    // still listens.
    const auto deliver = [weak, id, &backend](const Json &snapshot) {
        backend.postToMain([weak, id, event = eventOf(snapshot)]() {
            auto self = weak.lock();
            if (!self)
                return;
            const auto sink = self->m_sinks.find(id);
            if (sink != self->m_sinks.end())
                sink->second->sendEnvelope(*event);
        });
    };
    const auto fail = [weak, id, &backend](const BackendError &e) {
        backend.postToMain([weak, id, e]() {
            if (auto self = weak.lock())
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
                                             [deliver](const auto &documents) { deliver(snapshotOf(documents)); }, fail);
            } else {
                const std::string path = arguments["document"].get<std::string>();
                listener = store.listenDocument(
                    uid, path, [deliver, path](const auto &document) { deliver(snapshotOf(path, document)); }, fail);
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
