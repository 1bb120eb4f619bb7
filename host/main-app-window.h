#pragma once

#include <QObject>

#include <vector>

class EngineViewController;
class HostFrame;
class HostMenu;
class HostMenuBar;
class QAction;
class QQuickItem;
class QQuickView;
class WindowMenuBar;

namespace movara::host {
class LinksService;
}

/// The main window: the App's own view, its root the host's frame, with the menu bar drawn above the App.
class MainAppWindow : public QObject {
    Q_OBJECT
public:
    explicit MainAppWindow(QObject *parent = nullptr);
    ~MainAppWindow() override;

    /// Registers the native services and starts the App from the library at appLibraryPath. Returns an error
    /// text, empty on success.
    QString setUp(const QString &appLibraryPath);

    EngineViewController *viewController() const { return m_viewController; }
    /// The window itself: the view the App renders into.
    QQuickView &window() const;
    HostMenuBar &menuBar() const { return *m_menus; }
    /// The menu bar's place in the window.
    WindowMenuBar &windowMenuBar() const { return *m_windowMenuBar; }
    /// The window's root item, which holds the bar and the App's place below it.
    HostFrame &frame() const { return *m_frame; }
    /// What the App shows in its place now (its splash, its root view), null before it shows anything.
    QQuickItem *appRoot() const;

    /// Hands a link the desktop opened to the App (after setUp); the App opens the page it names.
    void openLink(const QString &link);

    /// The About entry's title and text.
    static QString aboutTitle();
    static QString aboutText();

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
    HostFrame *m_frame = nullptr;
    HostMenuBar *m_menus = nullptr;
    WindowMenuBar *m_windowMenuBar = nullptr;
    movara::host::LinksService *m_links = nullptr;
    HostMenu *m_applicationMenu = nullptr;
    QAction *m_about = nullptr;
    QAction *m_quit = nullptr;
    HostMenu *m_developerMenu = nullptr;
    /// The developer menu's choice of simulated device, retitled with the rest.
    HostMenu *m_devicesMenu = nullptr;
    std::vector<FailureSwitch> m_failureSwitches;
};
