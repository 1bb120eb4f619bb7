#include "host/services/documents/documents.service.h"

#include "embedding/encodable-json.h"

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

Json snapshotOf(const std::vector<StoredDocument> &documents)
{
    Json list = Json::array();
    for (const auto &document : documents)
        list.push_back(snapshotOf(document.path, document));
    return Json{{"documents", std::move(list)}};
}

std::string textArgument(const Json &arguments, const char *key)
{
    const auto it = arguments.find(key);
    if (it == arguments.end() || !it->is_string())
        throw BackendError("invalid-argument", std::string("missing argument ") + key);
    return it->get<std::string>();
}

Json mapArgument(const Json &arguments, const char *key)
{
    const auto it = arguments.find(key);
    if (it == arguments.end() || !it->is_object())
        throw BackendError("invalid-argument", std::string("missing map argument ") + key);
    return *it;
}

DocumentWrite writeOf(const Json &write)
{
    if (!write.is_object())
        throw BackendError("invalid-argument", "a write must be a map");
    const std::string type = textArgument(write, "type");
    DocumentWrite result{DocumentWrite::Kind::set, textArgument(write, "path"), write.value("data", Json::object()),
                         write.value("merge", false)};
    if (type == "update")
        result.kind = DocumentWrite::Kind::update;
    else if (type == "delete")
        result.kind = DocumentWrite::Kind::remove;
    else if (type != "set")
        throw BackendError("invalid-argument", "unknown write type " + type);
    return result;
}

} // namespace

std::shared_ptr<DocumentsService> DocumentsService::create(embedding::BinaryMessenger &messenger, BackendHost &backend)
{
    std::shared_ptr<DocumentsService> service(new DocumentsService(messenger, backend));
    installMethodHandler(messenger, kChannel, service, &DocumentsService::handle);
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

void DocumentsService::handle(const embedding::MethodCall &call, const embedding::MethodResult &result)
{
    const Json arguments = embedding::encodableToJson(call.arguments);
    // A reply goes out only while the service, and so its messenger, is still there.
    std::weak_ptr<DocumentsService> weak = weak_from_this();
    BackendHost &backend = m_backend;
    const auto reply = [&backend, weak, result](std::function<Json(DocumentStore &, const std::string &)> work) {
        backend.run<Json>(
            [&backend, work = std::move(work)]() { return work(backend.documents(), backend.callerUid()); },
            [weak, result](Json value) {
                if (weak.lock())
                    result.success(embedding::jsonToEncodable(value));
            },
            [weak, result](const BackendError &e) {
                if (weak.lock())
                    result.error(e.code(), e.what());
            });
    };
    try {
        if (!arguments.is_object() && !arguments.is_null())
            throw BackendError("invalid-argument", "arguments must be a map");
        const std::string &method = call.method;
        if (method == "get") {
            const std::string path = textArgument(arguments, "path");
            reply([path](DocumentStore &store, const std::string &uid) { return snapshotOf(path, store.get(uid, path)); });
        } else if (method == "set" || method == "update" || method == "delete") {
            Json write = arguments;
            write["type"] = method;
            const DocumentWrite single = writeOf(write);
            reply([single](DocumentStore &store, const std::string &uid) {
                store.commit(uid, {single});
                return Json();
            });
        } else if (method == "add") {
            const std::string collection = textArgument(arguments, "collection");
            const Json data = mapArgument(arguments, "data");
            reply([collection, data](DocumentStore &store, const std::string &uid) {
                const std::string path = store.add(uid, collection, data);
                return Json{{"path", path}, {"id", path.substr(path.rfind('/') + 1)}};
            });
        } else if (method == "commit") {
            std::vector<DocumentWrite> writes;
            const auto list = arguments.find("writes");
            if (list == arguments.end() || !list->is_array())
                throw BackendError("invalid-argument", "missing list argument writes");
            for (const Json &write : *list)
                writes.push_back(writeOf(write));
            reply([writes](DocumentStore &store, const std::string &uid) {
                store.commit(uid, writes);
                return Json();
            });
        } else if (method == "query" || method == "count") {
            const DocumentQuery query = DocumentQuery::fromJson(mapArgument(arguments, "query"));
            const bool count = method == "count";
            reply([query, count](DocumentStore &store, const std::string &uid) {
                return count ? Json(store.count(uid, query)) : snapshotOf(store.query(uid, query));
            });
        } else if (method == "listen") {
            result.success(openListener(arguments));
        } else {
            result.notImplemented();
        }
    } catch (const BackendError &e) {
        result.error(e.code(), e.what());
    }
}

std::string DocumentsService::openListener(const Json &arguments)
{
    // Check the request now, so that a malformed one fails the call rather than the stream.
    if (const auto query = arguments.find("query"); query != arguments.end())
        DocumentQuery::fromJson(*query);
    else
        backend::DocumentPath::document(textArgument(arguments, "document"));
    const int id = m_nextListener++;
    const std::string channel = kListenerChannelPrefix + std::to_string(id);
    std::weak_ptr<DocumentsService> weak = weak_from_this();
    embedding::EventChannel(m_messenger, channel)
        .setStreamHandler(embedding::StreamHandler{
            [weak, id, arguments](const EncodableValue &, std::unique_ptr<embedding::EventSink> sink)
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
    return channel;
}

void DocumentsService::startListener(int id, const Json &arguments, std::unique_ptr<embedding::EventSink> sink)
{
    std::shared_ptr<embedding::EventSink> shared(std::move(sink));
    m_sinks[id] = shared;
    std::weak_ptr<DocumentsService> weak = weak_from_this();
    BackendHost &backend = m_backend;
    // Snapshots and errors cross to the interface thread, where the sink may only be used while the App
    // still listens.
    const auto deliver = [weak, id, &backend](Json snapshot) {
        backend.postToMain([weak, id, snapshot = std::move(snapshot)]() {
            auto self = weak.lock();
            if (!self)
                return;
            const auto sink = self->m_sinks.find(id);
            if (sink != self->m_sinks.end())
                sink->second->success(embedding::jsonToEncodable(snapshot));
        });
    };
    const auto fail = [weak, id, &backend](const BackendError &e) {
        backend.postToMain([weak, id, code = e.code(), message = std::string(e.what())]() {
            auto self = weak.lock();
            if (!self)
                return;
            const auto sink = self->m_sinks.find(id);
            if (sink == self->m_sinks.end())
                return;
            sink->second->error(code, message);
            sink->second->endOfStream();
            self->m_sinks.erase(sink);
        });
    };
    m_backend.postToWorker([weak, id, arguments, deliver, fail, &backend]() {
        auto self = weak.lock();
        if (!self)
            return;
        DocumentStore &store = backend.documents();
        const std::string uid = backend.callerUid();
        try {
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
        } catch (const BackendError &e) {
            fail(e);
        }
    });
}

void DocumentsService::stopListener(int id)
{
    m_sinks.erase(id);
    embedding::EventChannel(m_messenger, kListenerChannelPrefix + std::to_string(id)).setStreamHandler(std::nullopt);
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
