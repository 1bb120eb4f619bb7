#pragma once

#include "embedding/plugin-registry.h"
#include "host/services/preferences/preferences-file.h"
#include "host/services/service-kit/method-table.h"
#include "host/services/service-kit/service-worker.h"

#include <memory>

namespace movara::host {

/// The native side of the preferences store on its channel: "getAll" answers every key with its value,
/// "set" ({"key", "value"}) stores a boolean, integer, real, text or list of texts, "remove" ({"key"})
/// deletes one. A change is answered once the file holding it has been replaced on disk.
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

    void getAll(const ServiceArgs &args, const ServiceReply &reply);
    void set(const ServiceArgs &args, const ServiceReply &reply);
    void remove(const ServiceArgs &args, const ServiceReply &reply);
    static const MethodTable<PreferencesService> kMethods;

    /// Worker thread: writes the values to the file.
    Json save();

    PreferencesFile m_file;
    /// Worker thread: the values, read from the file by the worker's first task, so that every call waits
    /// for the load and the file follows the order in which the changes arrived.
    Json m_values = Json::object();
    // Last: it is joined, running the writes still queued, before the members they use go away.
    OwnServiceWorker m_worker;
};

/// The registration entry of the preferences service in the host's table of services.
void registerPreferencesService(embedding::PluginRegistrar &registrar);

} // namespace movara::host
