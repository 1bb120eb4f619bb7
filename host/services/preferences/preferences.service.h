#pragma once

#include "embedding/method-channel.h"
#include "embedding/plugin-registry.h"
#include "host/services/preferences/preferences-file.h"

#include <QObject>
#include <QThreadPool>

#include <functional>
#include <vector>

namespace movara::host {

/// The native side of the preferences store on its channel: "getAll" answers every key with its value,
/// "set" ({"key", "value"}) stores a boolean, integer, real, text or list of texts, "remove" ({"key"})
/// deletes one. A change is answered once the file holding it has been replaced on disk.
class PreferencesService : public QObject, public embedding::Plugin {
public:
    static constexpr const char *kChannel = "movara/preferences";

    PreferencesService(embedding::BinaryMessenger &messenger, QString filePath, QObject *parent = nullptr);
    /// Waits for the writes still under way, so that a change answered or not is never lost at exit.
    ~PreferencesService() override;

    /// "preferences.json" in the user's configuration folder for this application.
    static QString defaultFilePath();

private:
    using Json = PreferencesFile::Json;

    void handle(const embedding::MethodCall &call, const embedding::MethodResult &result);
    void save(const embedding::MethodResult &result);

    PreferencesFile m_file;
    embedding::MethodChannel m_channel;
    Json m_values = Json::object();
    bool m_loaded = false;
    std::vector<std::function<void()>> m_waitingForLoad;
    // One thread: the file is read and written by one job at a time, in the order of the calls.
    QThreadPool m_fileWorker;
};

/// The registration entry of the preferences service in the host's table of services.
void registerPreferencesService(embedding::PluginRegistrar &registrar);

} // namespace movara::host
