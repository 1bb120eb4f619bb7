#pragma once

#include <QMainWindow>

#include <vector>

class EngineViewController;

namespace movara::host {
class LinksService;
}

/// The main window: its content is the App's view; it keeps the frame it was given.
class MainAppWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainAppWindow(QWidget *parent = nullptr);

    /// Installs the App's view, registers the native services and starts the App from the library at
    /// appLibraryPath. Returns an error text, empty on success.
    QString setUp(const QString &appLibraryPath);

    EngineViewController *viewController() const { return m_viewController; }

    /// Hands a link the desktop opened to the App (after setUp); the App opens the page it names.
    void openLink(const QString &link);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    /// A developer switch and the English texts it is titled with.
    struct FailureSwitch {
        QAction *action;
        const char *title;
        const char *tip;
    };

    void buildMainMenu();
    /// Titles the menu's entries in the language of the installed texts.
    void retitleMenu();

    EngineViewController *m_viewController = nullptr;
    movara::host::LinksService *m_links = nullptr;
    QAction *m_about = nullptr;
    QAction *m_quit = nullptr;
    QMenu *m_developerMenu = nullptr;
    /// The developer menu's choice of simulated device, retitled with the rest.
    QMenu *m_devicesMenu = nullptr;
    std::vector<FailureSwitch> m_failureSwitches;
};
