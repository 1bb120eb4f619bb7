#pragma once

#include <QFuture>
#include <QObject>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QString;

namespace movara {

class AppRouter;
class AppServices;
class CommonDialogs;
class DialogStack;
class IUnfinishedWorkoutReminder;
class PageCatalog;
class RootServices;
class SnackbarHost;
class StackRouter;
struct DialogRoutes;
struct PageRouteInfo;

/// What the root hands each page family's installer: the App's one router and its navigator, the dialogs and
/// snack bars drawn above every page, the page catalogue, the App's services and the services that several
/// families share. It lives as long as the root view's state; what is connected to it or continued on it ends
/// with it.
class RootContext : public QObject {
    Q_OBJECT
public:
    /// The frame's parts, and what of the world outside the App the frame reaches.
    struct Frame {
        AppRouter &router;
        DialogStack &dialogs;
        CommonDialogs &commonDialogs;
        SnackbarHost &snackbars;
        PageCatalog &catalog;
        AppServices &app;
        IUnfinishedWorkoutReminder *reminder = nullptr;
        /// Opens an address outside the App, in the browser.
        std::function<void(const QString &address)> openLink;
        /// Writes a line to the console, outside the log records.
        std::function<void(const std::string &line)> print;
        /// Starts the App again from the splash, as after a sign-in as another user.
        std::function<void()> restartApp;
        /// Where the common dialogs lead: support, sign-in, the terms and privacy addresses.
        std::function<DialogRoutes()> dialogRoutes;
    };

    explicit RootContext(Frame frame);
    ~RootContext() override;

    AppRouter &router() const { return m_frame.router; }
    /// The root navigator, which every page of the App is pushed on.
    StackRouter *navigator() const;
    DialogStack &dialogs() const { return m_frame.dialogs; }
    CommonDialogs &commonDialogs() const { return m_frame.commonDialogs; }
    SnackbarHost &snackbars() const { return m_frame.snackbars; }
    PageCatalog &catalog() const { return m_frame.catalog; }
    AppServices &app() const { return m_frame.app; }
    /// The services that several page families share, each made once.
    RootServices &services() const { return *m_services; }

    IUnfinishedWorkoutReminder *reminder() const { return m_frame.reminder; }
    void openLink(const QString &address) const;
    const std::function<void(const std::string &line)> &print() const { return m_frame.print; }
    const std::function<void()> &restartApp() const { return m_frame.restartApp; }
    DialogRoutes dialogRoutes() const;

    /// Pushes the route; settles once it has left the stack again.
    QFuture<void> pushUntilLeft(const PageRouteInfo &route);
    /// Opens the route on the navigator; settles when the page it opened is closed again.
    QFuture<void> pushUntilClosed(const PageRouteInfo &route);

    /// Keeps what an installer made for its pages for as long as the frame, which outlives every page.
    template <typename T> T &keep(std::unique_ptr<T> kept)
    {
        T &object = *kept;
        m_kept.push_back(std::shared_ptr<void>(std::move(kept)));
        return object;
    }
    /// Undoes, as the frame ends and before its pages go, what an installer put in a process-wide place.
    void atTeardown(std::function<void()> undo);
    /// Runs the undoing in the reverse order of its registration; the frame calls it once.
    void tearDown();

private:
    Frame m_frame;
    std::vector<std::function<void()>> m_teardown;
    std::vector<std::shared_ptr<void>> m_kept;
    std::unique_ptr<RootServices> m_services;
};

} // namespace movara
