#include "main-app-window.h"

#include "engine-view-controller.h"
#include "host-frame.h"
#include "host-menu.h"
#include "host-message.h"
#include "register-generated-plugins.h"
#include "session-bus-opener.h"
#include "simulated-device-menu.h"
#include "window-menu-bar.h"

#include "host/services/appearance/appearance.service.h"
#include "host/services/backend/backend-host.h"
#include "host/services/bluetooth/bluetooth.service.h"
#include "host/services/links/links.service.h"
#include "host/services/pickers/quick-file-dialogs.h"
#include "logging/start-up-trace.h"

#include <QAction>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickView>
#include <QScreen>

MainAppWindow::MainAppWindow(QObject *parent) : QObject(parent)
{
    // The menu's first question to the session bus opens the connection, which waits on the bus (or for one
    // to be started): it is opened on a worker while the view and its engine are made.
    movara::host::openSessionBusInBackground();
    m_viewController = new EngineViewController(this);
    QQuickView &view = window();
    view.setTitle(QStringLiteral("Movara"));
    // The App's usual size, within the screen the window opens on: a larger window reaches past a small
    // screen's edges, and the App lays its pages out for a width that nobody sees.
    view.resize(QSize(1280, 800).boundedTo(view.screen()->availableGeometry().size()));
    // The view sizes its root, the frame, to the window; the frame lays out the bar and the App below it.
    m_frame = new HostFrame(WindowMenuBar::kHeight);
    view.setContent(QUrl(), nullptr, m_frame);
    movara::traceStartUp("view and QML engine made");
    m_menus = new HostMenuBar(this);
    buildMainMenu();
    m_windowMenuBar = new WindowMenuBar(view, *m_frame, *m_menus, this);
    movara::traceStartUp("main menu built");
}

MainAppWindow::~MainAppWindow()
{
    // The bar's items go before the view and its engine, which the view controller ends.
    delete m_windowMenuBar;
}

QQuickView &MainAppWindow::window() const
{
    return *m_viewController->view();
}

QQuickItem *MainAppWindow::appRoot() const
{
    const QList<QQuickItem *> shown = m_frame->appPlace()->childItems();
    return shown.isEmpty() ? nullptr : shown.last();
}

QString MainAppWindow::aboutTitle()
{
    return tr("About Movara");
}

QString MainAppWindow::aboutText()
{
    return tr("Movara %1\nTraining and coaching.").arg(QCoreApplication::applicationVersion());
}

void MainAppWindow::buildMainMenu()
{
    m_applicationMenu = m_menus->addMenu(QStringLiteral("&Movara"));
    m_about = m_applicationMenu->addAction(QString());
    m_about->setObjectName(QStringLiteral("about"));
    connect(m_about, &QAction::triggered, this,
            [this] { HostMessage::show(*m_frame->appPlace(), aboutTitle(), aboutText()); });
    m_applicationMenu->addSeparator();
    m_quit = m_applicationMenu->addAction(QString());
    m_quit->setObjectName(QStringLiteral("quit"));
    // The desktop's own quit keys, Ctrl+Q where it names none.
    const QKeySequence quitKeys(QKeySequence::Quit);
    m_quit->setShortcut(quitKeys.isEmpty() ? QKeySequence(Qt::CTRL | Qt::Key_Q) : quitKeys);
    connect(m_quit, &QAction::triggered, qApp, &QCoreApplication::quit);

    // Switches for walking the App's paths that a working back end never takes; they last as long as the run.
    m_developerMenu = m_menus->addMenu(QString());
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
        [] {
            const auto trace = movara::host::QuickFileDialogs().openFiles(tr("Distance Trace to Replay"),
                                                                          {tr("Distance traces (*.json)")}, false);
            return trace ? trace->value(0) : QString();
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
    return QObject::eventFilter(watched, event);
}

void MainAppWindow::openLink(const QString &link)
{
    if (m_links)
        m_links->openLink(link.toStdString());
}

QString MainAppWindow::setUp(const QString &appLibraryPath)
{
    RegisterGeneratedPlugins(*m_viewController);
    // The desktop's appearance belongs to the host itself, not to the table of generated services.
    movara::host::registerAppearanceService(m_viewController->registrarForPlugin("appearance"));
    m_links = &movara::host::registerLinksService(m_viewController->registrarForPlugin("links"));
    movara::traceStartUp("native services registered");
    return m_viewController->runApp(appLibraryPath, m_frame->appPlace());
}
