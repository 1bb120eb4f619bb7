#include "window-menu-bar.h"

#include "host-frame.h"
#include "host-menu.h"

#include "logging/start-up-trace.h"

#include <QAction>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QShortcut>

using movara::traceStartUp;

namespace {

const QUrl kMenuBarUrl(QStringLiteral("qrc:/qt/qml/Movara/Host/HostMenuBar.qml"));

} // namespace

WindowMenuBar::WindowMenuBar(QQuickView &view, HostFrame &frame, HostMenuBar &menus, QObject *parent)
    : QObject(parent), m_view(view), m_frame(&frame), m_menus(menus)
{
    for (HostMenu *menu : menus.menus())
        bindShortcuts(*menu);
    build();
}

WindowMenuBar::~WindowMenuBar()
{
    // Its menus are toolkit items that must go while their window and its engine still stand.
    delete m_bar.data();
}

void WindowMenuBar::bindShortcuts(HostMenu &menu)
{
    // An action's own shortcut answers only in a window of widgets: here the window listens for it.
    for (QObject *entry : menu.entries()) {
        if (auto *submenu = qobject_cast<HostMenu *>(entry)) {
            bindShortcuts(*submenu);
            continue;
        }
        auto *action = qobject_cast<QAction *>(entry);
        if (!action || action->shortcut().isEmpty())
            continue;
        new QShortcut(action->shortcut(), &m_view, action, &QAction::trigger, Qt::ApplicationShortcut);
    }
}

void WindowMenuBar::build()
{
    if (m_bar || m_component)
        return;
    // Compiled on the engine's loading thread while this one loads and starts the App, ahead of the App's
    // own views: a compile asked for here at once would wait there behind the App's root view.
    m_component = new QQmlComponent(m_view.engine(), kMenuBarUrl, QQmlComponent::Asynchronous, this);
    const auto finish = [this] {
        if (const QString error = finishBuild(); !error.isEmpty())
            qWarning("The menu bar could not be made: %s", qPrintable(error));
    };
    if (!m_component->isLoading()) {
        finish();
        return;
    }
    // Made after the engine has told of the compile: made inside that notice, the toolkit would crash.
    connect(m_component, &QQmlComponent::statusChanged, this, [this, finish] {
        if (!m_component->isLoading())
            QMetaObject::invokeMethod(this, finish, Qt::QueuedConnection);
    });
}

QString WindowMenuBar::finishBuild()
{
    traceStartUp("menu bar: compiled");
    // Made from a component that is not ready, the toolkit would crash.
    if (!m_component->isReady())
        return m_component->errorString();
    QObject *made = m_component->createWithInitialProperties(
        {{QStringLiteral("hostMenus"), QVariant::fromValue<QObject *>(&m_menus)}});
    auto *bar = qobject_cast<QQuickItem *>(made);
    if (!bar) {
        delete made;
        return m_component->errorString();
    }
    QQmlEngine::setObjectOwnership(bar, QQmlEngine::CppOwnership);
    bar->setObjectName(QStringLiteral("hostMenuBar"));
    bar->setParent(this);
    if (m_frame)
        m_frame->setBar(bar);
    m_bar = bar;
    traceStartUp("menu bar made");
    return {};
}
