#include "host/services/pickers/quick-file-dialogs.h"

#include "logging/logging.h"

#include <QDir>
#include <QEventLoop>
#include <QGuiApplication>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlProperty>
#include <QQmlEngine>
#include <QQuickView>
#include <QStandardPaths>

#include <memory>

namespace movara::host {

namespace {

// The values of FileDialog.fileMode.
constexpr int kOpenFile = 0;
constexpr int kOpenFiles = 1;
constexpr int kSaveFile = 2;

/// The App's window, where the dialog is drawn: the focused one, else the first one shown.
QQuickView *appWindow()
{
    if (auto *focused = qobject_cast<QQuickView *>(QGuiApplication::focusWindow()))
        return focused;
    for (QWindow *window : QGuiApplication::topLevelWindows())
        if (auto *view = qobject_cast<QQuickView *>(window); view && view->isVisible() && view->engine())
            return view;
    return nullptr;
}

/// Draws the dialogs' surfaces without the style's shadow: it is a shader effect, which the software renderer
/// leaves out, and the whole surface with it, so that the page beneath showed through the dialog. Each is centred
/// in the window's overlay, where the App is, rather than in the whole window with its menu bar.
void placeShownDialogs(QQuickView &window)
{
    for (QObject *object : window.findChildren<QObject *>()) {
        if (!object->inherits("QQuickFileDialogImpl") && !object->inherits("QQuickFolderDialogImpl"))
            continue;
        QQmlProperty(object, QStringLiteral("Material.elevation"), qmlContext(object)).write(0);
        const QVariant overlay = QQmlProperty(object, QStringLiteral("Overlay.overlay"), qmlContext(object)).read();
        if (overlay.value<QObject *>())
            QQmlProperty(object, QStringLiteral("anchors.centerIn")).write(overlay);
    }
}

/// Shows a dialog of the given type ("FileDialog", "FolderDialog") with the given properties and waits for the
/// user. Returns the dialog once it was accepted, for its answer to be read; none when it was cancelled, when the
/// window it was drawn in went, or when no window can show it.
std::unique_ptr<QObject> ask(const char *type, const QVariantMap &properties)
{
    QQuickView *window = appWindow();
    if (!window)
        return nullptr;
    QQmlComponent component(window->engine());
    component.setData(QByteArray("import QtQuick.Dialogs\n") + type + " {}\n", QUrl());
    // Made from a component that is not ready, the toolkit would crash.
    if (!component.isReady()) {
        Logger::named("file_picker").warning("No file dialog: " + component.errorString().toStdString());
        return nullptr;
    }
    QVariantMap initial = properties;
    initial.insert(QStringLiteral("parentWindow"), QVariant::fromValue<QWindow *>(window));
    std::unique_ptr<QObject> dialog(component.createWithInitialProperties(initial));
    if (!dialog) {
        Logger::named("file_picker").warning("No file dialog: " + component.errorString().toStdString());
        return nullptr;
    }
    dialog->setObjectName(QLatin1String(QuickFileDialogs::kDialogName));
    dialog->setParent(window);
    QQmlEngine::setObjectOwnership(dialog.get(), QQmlEngine::CppOwnership);

    QEventLoop loop;
    QObject::connect(dialog.get(), SIGNAL(accepted()), &loop, SLOT(quit()));
    QObject::connect(dialog.get(), SIGNAL(rejected()), &loop, SLOT(quit()));
    // A window closed while its dialog waits ends the wait: the program is going.
    QObject::connect(window, &QWindow::visibleChanged, &loop, [&loop](bool visible) {
        if (!visible)
            loop.quit();
    });
    QPointer<QQuickView> shownIn(window);
    QMetaObject::invokeMethod(dialog.get(), "open");
    placeShownDialogs(*window);
    loop.exec();
    // Accepted is the dialog's result 1.
    const bool accepted = dialog->property("result").toInt() == 1;
    if (!shownIn || !accepted)
        return nullptr;
    return dialog;
}

QUrl folderUrl(QStandardPaths::StandardLocation location)
{
    const QString folder = QStandardPaths::writableLocation(location);
    return QUrl::fromLocalFile(folder.isEmpty() ? QDir::homePath() : folder);
}

} // namespace

std::optional<QStringList> QuickFileDialogs::openFiles(const QString &title, const QStringList &filters, bool multiple)
{
    const auto dialog = ask("FileDialog", {{QStringLiteral("title"), title},
                                           {QStringLiteral("nameFilters"), filters},
                                           {QStringLiteral("fileMode"), multiple ? kOpenFiles : kOpenFile},
                                           {QStringLiteral("currentFolder"), folderUrl(QStandardPaths::PicturesLocation)}});
    if (!dialog)
        return std::nullopt;
    QStringList files;
    for (const QUrl &url : dialog->property("selectedFiles").value<QList<QUrl>>())
        if (url.isLocalFile())
            files << url.toLocalFile();
    if (files.isEmpty())
        return std::nullopt;
    return files;
}

std::optional<QString> QuickFileDialogs::saveFile(const QString &title, const QString &suggestedName)
{
    const QUrl folder = folderUrl(QStandardPaths::DownloadLocation);
    const auto dialog = ask("FileDialog", {{QStringLiteral("title"), title},
                                           {QStringLiteral("fileMode"), kSaveFile},
                                           {QStringLiteral("currentFolder"), folder},
                                           {QStringLiteral("selectedFile"),
                                            QUrl::fromLocalFile(QDir(folder.toLocalFile()).filePath(suggestedName))}});
    if (!dialog)
        return std::nullopt;
    const QUrl file = dialog->property("selectedFile").toUrl();
    return file.isLocalFile() ? std::optional(file.toLocalFile()) : std::nullopt;
}

std::optional<QString> QuickFileDialogs::directory(const QString &title)
{
    const auto dialog = ask("FolderDialog", {{QStringLiteral("title"), title},
                                             {QStringLiteral("currentFolder"), QUrl::fromLocalFile(QDir::homePath())}});
    if (!dialog)
        return std::nullopt;
    const QUrl folder = dialog->property("selectedFolder").toUrl();
    return folder.isLocalFile() ? std::optional(folder.toLocalFile()) : std::nullopt;
}

QObject *QuickFileDialogs::shownDialog()
{
    for (QWindow *window : QGuiApplication::topLevelWindows())
        if (QObject *dialog = window->findChild<QObject *>(QLatin1String(kDialogName), Qt::FindDirectChildrenOnly))
            return dialog;
    return nullptr;
}

} // namespace movara::host
