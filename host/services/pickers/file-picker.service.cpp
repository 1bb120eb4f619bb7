#include "host/services/pickers/file-picker.service.h"

#include "backend/backend-error.h"
#include "embedding/encodable-json.h"
#include "host/services/service-kit/shared-plugin.h"

#include "host/services/pickers/quick-file-dialogs.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

namespace movara::host {

using backend::BackendError;
using backend::Json;

namespace {

/// The dialogs answer later: the call must not hold the channel's delivery while the user chooses.
void pickerLater(const ServiceReply &reply, std::function<Json()> work)
{
    QMetaObject::invokeMethod(
        qApp,
        [reply, work = std::move(work)] {
            try {
                reply.success(embedding::jsonToEncodable(work()));
            } catch (...) {
                replyWithFailure(reply, std::current_exception());
            }
        },
        Qt::QueuedConnection);
}

bool pickerSafeExtension(const std::string &extension)
{
    static const QRegularExpression allowed(QStringLiteral("^[A-Za-z0-9]{1,10}$"));
    return allowed.match(QString::fromStdString(extension)).hasMatch();
}

} // namespace

std::shared_ptr<DesktopFileDialogs> DesktopFileDialogs::system()
{
    return std::make_shared<QuickFileDialogs>();
}

const MethodTable<FilePickerService> FilePickerService::kMethods = {
    {"pickFiles", &FilePickerService::pickFiles},
    {"pickFromCamera", &FilePickerService::pickFromCamera},
};

std::shared_ptr<FilePickerService> FilePickerService::create(embedding::BinaryMessenger &messenger,
                                                             std::shared_ptr<DesktopFileDialogs> dialogs)
{
    auto service = std::make_shared<FilePickerService>(std::move(dialogs));
    installMethodTable(messenger, kChannel, service, service->m_worker, kMethods);
    return service;
}

void FilePickerService::registerWith(embedding::PluginRegistrar &registrar)
{
    registrar.addPlugin(std::make_unique<SharedPlugin>(create(registrar.messenger(), DesktopFileDialogs::system())));
}

QStringList FilePickerService::filtersFor(const std::string &type, const std::vector<std::string> &extensions)
{
    if (type == "image")
        return {QStringLiteral("Images (*.jpg *.jpeg *.png *.gif *.webp *.heic *.bmp)")};
    if (type == "video")
        return {QStringLiteral("Videos (*.mp4 *.mov *.avi *.mkv *.webm *.m4v)")};
    if (type == "media")
        return {QStringLiteral("Images and videos (*.jpg *.jpeg *.png *.gif *.webp *.heic *.mp4 *.mov *.avi *.mkv *.webm *.m4v)")};
    if (type == "custom") {
        QStringList patterns;
        for (const std::string &extension : extensions) {
            if (!pickerSafeExtension(extension))
                throw BackendError("invalid-argument", "Not a file extension: " + extension);
            patterns << "*." + QString::fromStdString(extension);
        }
        if (patterns.isEmpty())
            throw BackendError("invalid-argument", "A custom pick needs its extensions");
        return {"Files (" + patterns.join(' ') + ")"};
    }
    if (type == "any")
        return {};
    throw BackendError("invalid-argument", "Unknown pick type " + type);
}

void FilePickerService::pickFiles(const ServiceArgs &args, const ServiceReply &reply)
{
    const std::string type = args.optionalText("type").value_or("any");
    std::vector<std::string> extensions;
    for (const Json &extension : args.has("allowedExtensions") ? args.list("allowedExtensions") : Json::array())
        if (extension.is_string())
            extensions.push_back(extension.get<std::string>());
    const QStringList filters = filtersFor(type, extensions);
    const bool multiple = args.flag("allowMultiple", false);
    pickerLater(reply, [dialogs = m_dialogs, filters, multiple]() -> Json {
        const auto chosen = dialogs->openFiles(multiple ? QStringLiteral("Choose files") : QStringLiteral("Choose a file"),
                                               filters, multiple);
        if (!chosen)
            return Json{{"files", nullptr}};
        Json files = Json::array();
        for (const QString &path : *chosen) {
            const QFileInfo info(path);
            files.push_back(Json{{"path", info.absoluteFilePath().toStdString()},
                                 {"name", info.fileName().toStdString()},
                                 {"size", int64_t(info.size())}});
        }
        return Json{{"files", files}};
    });
}

void FilePickerService::pickFromCamera(const ServiceArgs &, const ServiceReply &reply)
{
    reply.success(embedding::jsonToEncodable(Json{{"files", nullptr}}));
}

const MethodTable<FileDialogsService> FileDialogsService::kMethods = {
    {"saveFile", &FileDialogsService::saveFile},
    {"getDirectoryPath", &FileDialogsService::getDirectoryPath},
};

std::shared_ptr<FileDialogsService> FileDialogsService::create(embedding::BinaryMessenger &messenger,
                                                               std::shared_ptr<DesktopFileDialogs> dialogs)
{
    auto service = std::make_shared<FileDialogsService>(std::move(dialogs));
    installMethodTable(messenger, kChannel, service, service->m_worker, kMethods);
    return service;
}

void FileDialogsService::registerWith(embedding::PluginRegistrar &registrar)
{
    registrar.addPlugin(std::make_unique<SharedPlugin>(create(registrar.messenger(), DesktopFileDialogs::system())));
}

void FileDialogsService::saveFile(const ServiceArgs &args, const ServiceReply &reply)
{
    // Only a name is suggested; the folder is the user's choice in the dialog.
    const QString suggested = QFileInfo(QString::fromStdString(args.optionalText("suggestedName").value_or(""))).fileName();
    pickerLater(reply, [dialogs = m_dialogs, suggested]() -> Json {
        const auto file = dialogs->saveFile(QStringLiteral("Save as"), suggested);
        return Json{{"path", file ? Json(file->toStdString()) : Json(nullptr)}};
    });
}

void FileDialogsService::getDirectoryPath(const ServiceArgs &, const ServiceReply &reply)
{
    pickerLater(reply, [dialogs = m_dialogs]() -> Json {
        const auto folder = dialogs->directory(QStringLiteral("Choose a folder"));
        return Json{{"path", folder ? Json(folder->toStdString()) : Json(nullptr)}};
    });
}

} // namespace movara::host
