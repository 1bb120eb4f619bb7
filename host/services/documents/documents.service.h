#pragma once

#include "embedding/binary-messenger.h"
#include "embedding/event-channel.h"
#include "embedding/plugin-registry.h"
#include "host/services/backend/backend-host.h"

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace movara::host {

/// The documents service: the App's reads, writes, batches, queries, counts and listeners on the
/// embedded document store. The store works on the back end's worker, which also answers the reads and
/// writes; listeners are kept on the interface thread.
///
/// Method channel "movara/documents": "get", "set", "update", "delete", "add", "commit", "query", "count"
/// and "listen". "listen" starts the listener and answers with the name of an event channel on which the App
/// then listens; each event is a snapshot of the document or the query, the first one the current state, and
/// the events that come before the App listens are held for it.
class DocumentsService : public std::enable_shared_from_this<DocumentsService> {
public:
    static constexpr const char *kChannel = "movara/documents";
    static constexpr const char *kListenerChannelPrefix = "movara/documents/listeners/";

    static std::shared_ptr<DocumentsService> create(embedding::BinaryMessenger &messenger, BackendHost &backend);
    ~DocumentsService();

    /// The registration entry of the host's service table.
    static void registerWith(embedding::PluginRegistrar &registrar);

private:
    DocumentsService(embedding::BinaryMessenger &messenger, BackendHost &backend);

    // Worker thread, as the signed-in caller: the answer to each call.
    static backend::Json get(const ServiceArgs &args, BackendHost &backend);
    static backend::Json set(const ServiceArgs &args, BackendHost &backend);
    static backend::Json update(const ServiceArgs &args, BackendHost &backend);
    static backend::Json remove(const ServiceArgs &args, BackendHost &backend);
    static backend::Json add(const ServiceArgs &args, BackendHost &backend);
    static backend::Json commit(const ServiceArgs &args, BackendHost &backend);
    static void query(const ServiceArgs &args, BackendHost &backend, embedding::ByteWriter &answer);
    static backend::Json count(const ServiceArgs &args, BackendHost &backend);
    static backend::Json commitOne(const ServiceArgs &args, const char *type, BackendHost &backend);
    static const WorkerMethodTable<BackendHost> kWorkerMethods;

    void listen(const ServiceArgs &args, const ServiceReply &reply);
    static const MethodTable<DocumentsService> kMethods;

    /// Starts the store's listener behind ours.
    void startListener(int id, const backend::Json &arguments);
    /// The App has opened the stream: it gets what came before, in order.
    void attachSink(int id, std::unique_ptr<embedding::EventSink> sink);
    /// Interface thread: ends the stream with the error and forgets the listener, channel included.
    void failListener(int id, const backend::BackendError &error);
    void stopListener(int id);
    void closeListenerChannel(int id);

    embedding::BinaryMessenger &m_messenger;
    BackendHost &m_backend;
    int m_nextListener = 1;
    /// Interface thread: the sinks of running listeners.
    std::map<int, std::shared_ptr<embedding::EventSink>> m_sinks;
    /// Interface thread: what listeners whose stream the App has not opened yet have answered.
    struct Early {
        std::vector<std::shared_ptr<const std::vector<uint8_t>>> events;
        std::optional<backend::BackendError> failure;
    };
    std::map<int, Early> m_early;
    /// Worker thread: the store's listener behind each of ours.
    std::map<int, backend::DocumentStore::ListenerId> m_storeListeners;
};

} // namespace movara::host
