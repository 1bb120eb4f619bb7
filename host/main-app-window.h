#pragma once

#include <QMainWindow>

class EngineViewController;

/// The main window: its content is the App's view; it keeps the frame it was given.
class MainAppWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainAppWindow(QWidget *parent = nullptr);

    /// Installs the App's view, registers the native services and starts the App from the library at
    /// appLibraryPath. Returns an error text, empty on success.
    QString setUp(const QString &appLibraryPath);

    EngineViewController *viewController() const { return m_viewController; }

private:
    void buildMainMenu();

    EngineViewController *m_viewController = nullptr;
};
