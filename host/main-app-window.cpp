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
#include <QScreen>

MainAppWindow::MainAppWindow(QWidget *parent) : QMainWindow(parent)
{
    setWindowTitle(QStringLiteral("Movara"));
    // The App's usual size, within the screen the window opens on: a larger window reaches past a small
    // screen's edges, and the App lays its pages out for a width that nobody sees.
    resize(QSize(1280, 800).boundedTo(screen()->availableGeometry().size()));
    // The menu bar's first question to the session bus opens the connection, which waits on the bus (or for
    // one to be started): it is opened on a worker while the view and its engine are made, and the menu
    // comes after them.
    movara::host::openSessionBusInBackground();
    m_viewController = new EngineViewController(this);
    movara::traceStartUp("view and QML engine made");
    buildMainMenu();
    // Apart from the native services registered next: the menu bar's making waits for the session bus.
    movara::traceStartUp("main menu built");
}

void MainAppWindow::buildMainMenu()
{
    QMenu *applicationMenu = menuBar()->addMenu(QStringLiteral("&Movara"));
    m_about = applicationMenu->addAction(QString(), this, [this]() {
        QMessageBox::about(this, tr("About Movara"),
                           tr("Movara %1\nTraining and coaching.").arg(QCoreApplication::applicationVersion()));
    });
    m_about->setObjectName(QStringLiteral("about"));
    applicationMenu->addSeparator();
    m_quit = applicationMenu->addAction(QString(), qApp, &QCoreApplication::quit);
    m_quit->setObjectName(QStringLiteral("quit"));
    m_quit->setShortcut(QKeySequence::Quit);

    // Switches for walking the App's paths that a working back end never takes; they last as long as the run.
    m_developerMenu = menuBar()->addMenu(QString());
    m_developerMenu->setObjectName(QStringLiteral("developer"));
    const auto addFailureSwitch = [this](const char *title, const char *name, const char *tip,
                                         void (movara::host::BackendHost::*set)(bool)) {
        QAction *action = m_developerMenu->addAction(QString());
        action->setObjectName(QLatin1String(name));
        action->setCheckable(true);
        m_failureSwitches.push_back({action, title, tip});
        connect(action, &QAction::toggled, this, [set](bool fails) { (movara::host::BackendHost::instance().*set)(fails); });
    };
    addFailureSwitch(QT_TR_NOOP("Program Generator Fails"), "programGeneratorFails",
                     QT_TR_NOOP("Every personal program generation fails with an internal error."),
                     &movara::host::BackendHost::setProgramGeneratorFails);
    addFailureSwitch(QT_TR_NOOP("Workout Generator Fails"), "workoutGeneratorFails",
                     QT_TR_NOOP("Every generated single workout fails with an internal error."),
                     &movara::host::BackendHost::setWorkoutGeneratorFails);

    m_developerMenu->addSeparator();
    using movara::host::BluetoothService;
    m_devicesMenu = SimulatedDeviceMenu::addTo(
        *m_developerMenu,
        [](const std::string &machine, const std::string &trace) {
            if (const auto bluetooth = BluetoothService::registered())
                bluetooth->useSource(BluetoothService::sourceFor(machine, trace));
        },
        [this] {
            return QFileDialog::getOpenFileName(this, tr("Distance Trace to Replay"), {},
                                                tr("Distance traces (*.json)"));
        });
    retitleMenu();
    // The host's texts follow the App's language: installing them tells the application at once.
    qApp->installEventFilter(this);
}

void MainAppWindow::retitleMenu()
{
    m_about->setText(tr("About Movara"));
    m_quit->setText(tr("Quit Movara"));
    m_developerMenu->setTitle(tr("&Developer"));
    for (const FailureSwitch &entry : m_failureSwitches) {
        entry.action->setText(tr(entry.title));
        entry.action->setStatusTip(tr(entry.tip));
    }
    SimulatedDeviceMenu::retitle(*m_devicesMenu);
}

bool MainAppWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == qApp && event->type() == QEvent::LanguageChange)
        retitleMenu();
    return QMainWindow::eventFilter(watched, event);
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
