#pragma once

#include "embedding/plugin-registry.h"
#include "host/services/service-kit/method-table.h"
#include "host/services/service-kit/service-worker.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

namespace movara::host {

/// The file dialogs the user chooses files and folders in, behind a seam for tests.
class DesktopFileDialogs {
public:
    virtual ~DesktopFileDialogs() = default;
    /// The chosen files, or none when the user cancelled. `filters` are name filters ("Images (*.png *.jpg)").
    virtual std::optional<QStringList> openFiles(const QString &title, const QStringList &filters, bool multiple) = 0;
    virtual std::optional<QString> saveFile(const QString &title, const QString &suggestedName) = 0;
    virtual std::optional<QString> directory(const QString &title) = 0;

    /// The dialogs drawn in the App's window.
    static std::shared_ptr<DesktopFileDialogs> system();
};

/// The native side of file picking on "movara/file_picker": "pickFiles" ({"type": "any" | "image" | "video" |
/// "media" | "custom", "allowMultiple", "allowedExtensions"}) answers {"files": [{"path", "name", "size"}]},
/// or {"files": null} when the user cancelled. There is no camera on this desktop: "pickFromCamera" always
/// answers none.
class FilePickerService {
public:
    static constexpr const char *kChannel = "movara/file_picker";

    static std::shared_ptr<FilePickerService> create(embedding::BinaryMessenger &messenger,
                                                     std::shared_ptr<DesktopFileDialogs> dialogs);
    static void registerWith(embedding::PluginRegistrar &registrar);

    explicit FilePickerService(std::shared_ptr<DesktopFileDialogs> dialogs) : m_dialogs(std::move(dialogs)) {}

    /// The name filters of a pick type and its custom extensions.
    static QStringList filtersFor(const std::string &type, const std::vector<std::string> &extensions);

private:
    void pickFiles(const ServiceArgs &args, const ServiceReply &reply);
    void pickFromCamera(const ServiceArgs &args, const ServiceReply &reply);
    static const MethodTable<FilePickerService> kMethods;

    std::shared_ptr<DesktopFileDialogs> m_dialogs;
    // Reads the calls' arguments off the interface thread.
    OwnServiceWorker m_worker;
};

/// The native side of save and folder dialogs on "movara/file_dialogs": "saveFile" ({"suggestedName"}) and
/// "getDirectoryPath" answer {"path"}, null when cancelled.
class FileDialogsService {
public:
    static constexpr const char *kChannel = "movara/file_dialogs";

    static std::shared_ptr<FileDialogsService> create(embedding::BinaryMessenger &messenger,
                                                      std::shared_ptr<DesktopFileDialogs> dialogs);
    static void registerWith(embedding::PluginRegistrar &registrar);

    explicit FileDialogsService(std::shared_ptr<DesktopFileDialogs> dialogs) : m_dialogs(std::move(dialogs)) {}

private:
    void saveFile(const ServiceArgs &args, const ServiceReply &reply);
    void getDirectoryPath(const ServiceArgs &args, const ServiceReply &reply);
    static const MethodTable<FileDialogsService> kMethods;

    std::shared_ptr<DesktopFileDialogs> m_dialogs;
    // Reads the calls' arguments off the interface thread.
    OwnServiceWorker m_worker;
};

} // namespace movara::host
