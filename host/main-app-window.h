#pragma once

#include <QMainWindow>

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

private:
    void buildMainMenu();

    EngineViewController *m_viewController = nullptr;
    movara::host::LinksService *m_links = nullptr;
};
