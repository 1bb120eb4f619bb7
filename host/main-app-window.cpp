#include "main-app-window.h"

#include "engine-view-controller.h"
#include "register-generated-plugins.h"
#include "session-bus-opener.h"
#include "simulated-device-menu.h"

#include "host/services/appearance/appearance.service.h"
#include "host/services/backend/backend-host.h"
#include "host/services/bluetooth/bluetooth.service.h"
#include "host/services/links/links.service.h"
#include "logging/start-up-trace.h"

#include <QApplication>
#include <QFileDialog>
#include <QMenuBar>
#include <QMessageBox>

MainAppWindow::MainAppWindow(QWidget *parent) : QMainWindow(parent)
{
    setWindowTitle(QStringLiteral("Movara"));
    resize(1280, 800);
    // The menu bar's first question to the session bus opens the connection, which waits on the bus (or for
    // one to be started): it is opened on a worker while the view and its engine are made, and the menu
    // comes after them.
    movara::host::openSessionBusInBackground();
    m_viewController = new EngineViewController(this);
    movara::traceStartUp("view and QML engine made");
    buildMainMenu();
}

void MainAppWindow::buildMainMenu()
{
    QMenu *applicationMenu = menuBar()->addMenu(QStringLiteral("&Movara"));
    applicationMenu->addAction(tr("About Movara"), this, [this]() {
        QMessageBox::about(this, tr("About Movara"),
                           tr("Movara %1\nTraining and coaching.").arg(QCoreApplication::applicationVersion()));
    });
    applicationMenu->addSeparator();
    QAction *quit = applicationMenu->addAction(tr("Quit Movara"), qApp, &QCoreApplication::quit);
    quit->setShortcut(QKeySequence::Quit);

    // Switches for walking the App's paths that a working back end never takes; they last as long as the run.
    QMenu *developerMenu = menuBar()->addMenu(tr("&Developer"));
    const auto addFailureSwitch = [this, developerMenu](const QString &title, const char *name, const QString &tip,
                                                        void (movara::host::BackendHost::*set)(bool)) {
        QAction *action = developerMenu->addAction(title);
        action->setObjectName(QLatin1String(name));
        action->setCheckable(true);
        action->setStatusTip(tip);
        connect(action, &QAction::toggled, this, [set](bool fails) { (movara::host::BackendHost::instance().*set)(fails); });
    };
    addFailureSwitch(tr("Program Generator Fails"), "programGeneratorFails",
                     tr("Every personal program generation fails with an internal error."),
                     &movara::host::BackendHost::setProgramGeneratorFails);
    addFailureSwitch(tr("Workout Generator Fails"), "workoutGeneratorFails",
                     tr("Every generated single workout fails with an internal error."),
                     &movara::host::BackendHost::setWorkoutGeneratorFails);

    developerMenu->addSeparator();
    using movara::host::BluetoothService;
    SimulatedDeviceMenu::addTo(
        *developerMenu,
        [](const std::string &machine, const std::string &trace) {
            if (const auto bluetooth = BluetoothService::registered())
                bluetooth->useSource(BluetoothService::sourceFor(machine, trace));
        },
        [this] {
            return QFileDialog::getOpenFileName(this, tr("Distance Trace to Replay"), {},
                                                tr("Distance traces (*.json)"));
        });
}

void MainAppWindow::openLink(const QString &link)
{
    if (m_links)
        m_links->openLink(link.toStdString());
}

QString MainAppWindow::setUp(const QString &appLibraryPath)
{
    // Installing the view would resize the window to it; the window keeps the frame it had.
    const QRect frame = geometry();
    setCentralWidget(m_viewController->container());
    setGeometry(frame);
    RegisterGeneratedPlugins(*m_viewController);
    // The desktop's appearance belongs to the host itself, not to the table of generated services.
    movara::host::registerAppearanceService(m_viewController->registrarForPlugin("appearance"));
    m_links = &movara::host::registerLinksService(m_viewController->registrarForPlugin("links"));
    movara::traceStartUp("native services registered");
    return m_viewController->runApp(appLibraryPath);
}
