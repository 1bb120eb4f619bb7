#include "app-delegate.h"

#include "host-menu.h"

#include <QAction>
#include <QGuiApplication>

const QString AppDelegate::kCheckForUpdatesTitle = QStringLiteral("Check for Updates\u2026");

AppDelegate::AppDelegate(MainMenuSource mainMenu, QObject *parent)
    : QObject(parent),
      m_updaterController(std::make_unique<UpdaterController>(
          QVersionNumber::fromString(QCoreApplication::applicationVersion()))),
      m_mainMenu(std::move(mainMenu))
{
}

void AppDelegate::watchActivation()
{
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive)
            applicationDidBecomeActive();
    });
    if (QGuiApplication::applicationState() == Qt::ApplicationActive)
        applicationDidBecomeActive();
}

void AppDelegate::applicationDidBecomeActive()
{
    // Every early return leaves the flag false, so a later activation tries again.
    if (m_updateMenuItemAdded)
        return;
    HostMenuBar *mainMenu = m_mainMenu ? m_mainMenu() : nullptr;
    if (!mainMenu)
        return;
    const QList<HostMenu *> menus = mainMenu->menus();
    if (menus.isEmpty())
        return;
    HostMenu *applicationMenu = menus.first();

    auto *checkForUpdates = new QAction(checkForUpdatesTitle(), applicationMenu);
    checkForUpdates->setObjectName("checkForUpdates");
    connect(checkForUpdates, &QAction::triggered, m_updaterController.get(), &UpdaterController::checkForUpdates);
    const QList<QAction *> items = applicationMenu->actions();
    applicationMenu->insertAction(items.value(1, nullptr), checkForUpdates);
    m_updateMenuItemAdded = true;
    m_checkForUpdates = checkForUpdates;
    // The entry follows the App's language from now on.
    qApp->installEventFilter(this);
}

QString AppDelegate::checkForUpdatesTitle()
{
    return QCoreApplication::translate("AppDelegate", kCheckForUpdatesTitle.toUtf8().constData());
}

bool AppDelegate::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == qApp && event->type() == QEvent::LanguageChange && m_checkForUpdates)
        m_checkForUpdates->setText(checkForUpdatesTitle());
    return QObject::eventFilter(watched, event);
}
