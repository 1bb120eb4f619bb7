#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <functional>

class QJSEngine;
class QQmlEngine;

namespace movara {

class FileSelection;
class IDocumentWatcher;
class IStorageDownloadUrls;

/// What the kit's media views read of the process: the data-save preference and the connection, the
/// placeholder pictures, the edition's flags, and the services they call (the link opener, the document
/// watcher, the storage's download addresses). The composition root installs one and keeps it current;
/// views and previews without one get an instance that saves no data and opens nothing.
class KitServices : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool dataSaveMode READ dataSaveMode WRITE setDataSaveMode NOTIFY dataSaveModeChanged)
    Q_PROPERTY(bool isMobileConnection READ isMobileConnection WRITE setIsMobileConnection NOTIFY isMobileConnectionChanged)
    Q_PROPERTY(QUrl contentPlaceholder READ contentPlaceholder WRITE setContentPlaceholder NOTIFY placeholdersChanged)
    Q_PROPERTY(QUrl editionContentPlaceholder READ editionContentPlaceholder WRITE setEditionContentPlaceholder NOTIFY placeholdersChanged)
    Q_PROPERTY(bool isCoachingPlatform READ isCoachingPlatform WRITE setIsCoachingPlatform NOTIFY isCoachingPlatformChanged)
    Q_PROPERTY(QString pullZoneDomain READ pullZoneDomain WRITE setPullZoneDomain NOTIFY pullZoneDomainChanged)
    /// The last address the opener refused, for the view that shows why nothing opened.
    Q_PROPERTY(QString refusedLink READ refusedLink NOTIFY linkRefused)
public:
    using Launch = std::function<void(const QString &address)>;
    using ShowError = std::function<void(const QString &title, const QString &message)>;

    /// No default constructor on purpose: Qt 6.4 builds a QML singleton with its default constructor when
    /// it has one, and the views would then read an instance of their own instead of the installed one.
    explicit KitServices(QObject *parent);

    static KitServices *create(QQmlEngine *, QJSEngine *engine);
    static void install(KitServices *services);
    /// The installed instance, or the process's default one.
    static KitServices &current();

    bool dataSaveMode() const { return m_dataSaveMode; }
    void setDataSaveMode(bool on);
    bool isMobileConnection() const { return m_isMobileConnection; }
    void setIsMobileConnection(bool mobile);
    QUrl contentPlaceholder() const { return m_contentPlaceholder; }
    void setContentPlaceholder(const QUrl &url);
    QUrl editionContentPlaceholder() const { return m_editionContentPlaceholder; }
    void setEditionContentPlaceholder(const QUrl &url);
    bool isCoachingPlatform() const { return m_isCoachingPlatform; }
    void setIsCoachingPlatform(bool on);
    QString pullZoneDomain() const { return m_pullZoneDomain; }
    void setPullZoneDomain(const QString &domain);
    QString refusedLink() const { return m_refusedLink; }

    /// Opens a web or mail address in the desktop's handler. Content supplies these addresses, so only
    /// http, https and mailto are opened: a local file or another scheme could start a local program.
    Q_INVOKABLE bool openLink(const QString &address);
    static bool isOpenableLink(const QUrl &url);
    /// Opens the address like openLink; an address it refuses is shown to the user under the title, after the
    /// message, so that the user sees what was not opened and why.
    Q_INVOKABLE bool openLinkOrExplain(const QString &address, const QString &title, const QString &message);
    /// The common error dialog with a title and message; nothing where no dialog layer is installed.
    Q_INVOKABLE void showError(const QString &title, const QString &message);

    void setLauncher(Launch launch) { m_launch = std::move(launch); }
    void setErrorReporter(ShowError showError) { m_showError = std::move(showError); }
    IDocumentWatcher *documents() const { return m_documents; }
    void setDocuments(IDocumentWatcher *documents) { m_documents = documents; }
    IStorageDownloadUrls *storage() const { return m_storage; }
    void setStorage(IStorageDownloadUrls *storage) { m_storage = storage; }
    FileSelection *fileSelection() const { return m_fileSelection; }
    void setFileSelection(FileSelection *selection) { m_fileSelection = selection; }

signals:
    void dataSaveModeChanged();
    void isMobileConnectionChanged();
    void placeholdersChanged();
    void isCoachingPlatformChanged();
    void pullZoneDomainChanged();
    void linkRefused(const QString &address);
    void linkOpened(const QString &address);
    void errorShown(const QString &title, const QString &message);

private:
    bool m_dataSaveMode = false;
    // The connection counts as mobile until the first result says otherwise.
    bool m_isMobileConnection = true;
    QUrl m_contentPlaceholder;
    QUrl m_editionContentPlaceholder;
    bool m_isCoachingPlatform = false;
    QString m_pullZoneDomain;
    QString m_refusedLink;
    Launch m_launch;
    ShowError m_showError;
    IDocumentWatcher *m_documents = nullptr;
    IStorageDownloadUrls *m_storage = nullptr;
    FileSelection *m_fileSelection = nullptr;
};

} // namespace movara
