#pragma once

#include "auto_router/stack-router.h"
#include "components/shared/dialogs/dialog-stack.h"
#include "components/shared/feedback/snackbar-host.h"
#include "i18n/app-locale.h"

#include <QFuture>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <string>

class QGuiApplication;

namespace movara {

class AppRouteSession;
class AppRouter;
class AppServices;
class CommonDialogs;
class IUnfinishedWorkoutHolder;
class IUnfinishedWorkoutReminder;
class LiefcycleEventHandler;
class PageCatalog;
class RootContext;
struct DialogRoutes;

/// The state of the root view: the App's one router with its first location, the dialogs and transient
/// messages drawn above every page, and the life-cycle observer that keeps a running workout safe while
/// the app is in the background. The frame is built again on each new locale, theme or signed-in user, and
/// replaced with fresh navigation when the organisation changes. The page families install their routes
/// over the root context it hands them.
class MyAppState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The root view's state is made by start-up.")
    Q_PROPERTY(movara::StackRouter *navigator READ navigator CONSTANT)
    Q_PROPERTY(movara::DialogStack *dialogs READ dialogs CONSTANT)
    Q_PROPERTY(movara::SnackbarHost *snackbars READ snackbars CONSTANT)
    Q_PROPERTY(QString frameKey READ frameKey NOTIFY frameKeyChanged)
public:
    struct Services {
        AppServices *app = nullptr;
        IUnfinishedWorkoutHolder *workout = nullptr;
        IUnfinishedWorkoutReminder *reminder = nullptr;
        /// Opens an address outside the App, in the browser.
        std::function<void(const QString &address)> openLink;
        /// Writes a line to the console, outside the log records.
        std::function<void(const std::string &line)> print;
        /// Starts the App again from the splash, as after a sign-in as another user.
        std::function<void()> restartApp;
        /// The application whose life cycle is followed; none follows nothing.
        QGuiApplication *application = nullptr;
    };

    static constexpr const char *kDefaultFrameKey = "DEFAULT";

    explicit MyAppState(Services services, QObject *parent = nullptr);
    ~MyAppState() override;

    AppRouter &router() const { return *m_router; }
    CommonDialogs &commonDialogs() const { return *m_commonDialogs; }
    LiefcycleEventHandler &lifecycle() const { return *m_lifecycle; }
    StackRouter *navigator() const;
    DialogStack *dialogs() { return &m_dialogs; }
    SnackbarHost *snackbars() { return &m_snackbars; }
    /// The current organisation's id, or "DEFAULT" without one.
    QString frameKey() const { return m_frameKey; }
    /// What the page families were installed with; the services they share are reached through it.
    RootContext &context() const { return *m_context; }

    /// Builds the frame for the current locale, theme and user: switches the texts to the configuration's
    /// language and takes up the organisation of the moment.
    void build();

signals:
    void frameKeyChanged();

private:
    /// Where the common dialogs lead: support, sign-in and the edition's terms and privacy addresses.
    DialogRoutes dialogRoutes();
    void followOrganization();
    /// The start path, then the link the App was started with.
    void openStart();

    Services m_services;
    std::unique_ptr<PageCatalog> m_catalog;
    std::unique_ptr<AppRouteSession> m_session;
    AppRouter *m_router = nullptr;
    DialogStack m_dialogs;
    SnackbarHost m_snackbars;
    std::unique_ptr<CommonDialogs> m_commonDialogs;
    std::unique_ptr<RootContext> m_context;
    LiefcycleEventHandler *m_lifecycle = nullptr;
    QString m_frameKey = QString::fromLatin1(kDefaultFrameKey);
    QMetaObject::Connection m_organizationConnection;
    QMetaObject::Connection m_organizationNameConnection;
    /// The switch of the texts to the configuration's language that the last build started.
    QFuture<AppLocale> m_textsSwitch;
};

} // namespace movara
