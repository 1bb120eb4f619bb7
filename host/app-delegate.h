#pragma once

#include "updater-controller.h"

#include <QAction>
#include <QEvent>
#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

class HostMenuBar;

/// The program's delegate: owns the updater for its whole life and, on activation, adds the update entry to
/// the application menu once.
class AppDelegate : public QObject {
    Q_OBJECT
public:
    /// Where the delegate finds the main menu at activation time; it may not exist yet.
    using MainMenuSource = std::function<HostMenuBar *()>;

    explicit AppDelegate(MainMenuSource mainMenu, QObject *parent = nullptr);

    /// Follows the application's state so that each activation runs applicationDidBecomeActive().
    void watchActivation();

    void applicationDidBecomeActive();
    static bool applicationShouldTerminateAfterLastWindowClosed() { return true; }

    UpdaterController &updaterController() { return *m_updaterController; }
    bool updateMenuItemAdded() const { return m_updateMenuItemAdded; }

    /// The update entry's English title.
    static const QString kCheckForUpdatesTitle;
    /// The update entry's title in the language of the installed texts.
    static QString checkForUpdatesTitle();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::unique_ptr<UpdaterController> m_updaterController;
    bool m_updateMenuItemAdded = false;
    MainMenuSource m_mainMenu;
    QPointer<QAction> m_checkForUpdates;
};
