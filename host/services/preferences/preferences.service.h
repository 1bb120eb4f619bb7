#pragma once

#include "embedding/plugin-registry.h"
#include "host/services/preferences/preferences-file.h"
#include "host/services/service-kit/method-table.h"
#include "host/services/service-kit/service-worker.h"

#include <memory>
#include <optional>
#include <string>

namespace movara::host {

/// The native side of the preferences store on its channel: "getAll" answers every key with its value,
/// "set" ({"key", "value"}) stores a boolean, integer, real, text or list of texts, "remove" ({"key"})
/// deletes one. A change is answered once the file holding it has been replaced on disk.
///
/// Each call runs whole on the service's worker, taken there within the sender's call: a change (a
/// logged set, say) reaches the disk without waiting for the interface thread, however busy it is. The
/// changes that arrive while one is being written are written together, once, and each is answered
/// after that write.
class PreferencesService : public std::enable_shared_from_this<PreferencesService> {
public:
    static constexpr const char *kChannel = "movara/preferences";

    static std::shared_ptr<PreferencesService> create(embedding::BinaryMessenger &messenger, QString filePath);
    /// Waits for the writes still under way, so that a change answered or not is never lost at exit.
    ~PreferencesService();

    /// "preferences.json" in the user's configuration folder for this application.
    static QString defaultFilePath();

private:
    using Json = PreferencesFile::Json;

    explicit PreferencesService(QString filePath);

    // Worker thread, all of them.
    /// Decodes the message and runs its method.
    void receive(const std::vector<uint8_t> &message, const ServiceReply &reply);
    void getAll(const ServiceArgs &args, const ServiceReply &reply);
    void set(const ServiceArgs &args, const ServiceReply &reply);
    void remove(const ServiceArgs &args, const ServiceReply &reply);
    static const MethodTable<PreferencesService> kMethods;
    /// Tells the host's watchers of the key its new text, on the interface thread.
    void tellWatchers(const std::string &key, std::optional<std::string> text);
    /// Answers the call on the interface thread with the encoded envelope, while the service lives.
    void answer(const ServiceReply &reply, std::vector<uint8_t> envelope);
    /// Keeps the change's call to be answered by the next write, and has that write queued.
    void changed(const ServiceReply &reply);
    /// Writes the values to the file and answers every change it holds.
    void saveChanges();
    /// Writes the values to the file.
    Json save();

    PreferencesFile m_file;
    /// Worker thread: the values, read from the file by the worker's first task, so that every call waits
    /// for the load and the file follows the order in which the changes arrived.
    Json m_values = Json::object();
    /// Worker thread: the changes that the queued write will hold.
    std::vector<ServiceReply> m_unsaved;
    // Last: it is joined, running the writes still queued, before the members they use go away.
    OwnServiceWorker m_worker;
};

/// The registration entry of the preferences service in the host's table of services.
void registerPreferencesService(embedding::PluginRegistrar &registrar);

} // namespace movara::host
