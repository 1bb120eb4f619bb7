#include "window-menu-bar.h"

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

const QUrl kMenuBarUrl(QStringLiteral("qrc:/movara/host/HostMenuBar.qml"));

} // namespace

WindowMenuBar::WindowMenuBar(QQuickView &view, HostMenuBar &menus, QObject *parent)
    : QObject(parent), m_view(view), m_menus(menus)
{
    connect(view.contentItem(), &QQuickItem::childrenChanged, this, &WindowMenuBar::followRoot);
    // The window's own size: its content item takes it only once the window is shown.
    connect(&view, &QWindow::heightChanged, this, &WindowMenuBar::placeRoot);
    followRoot();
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
    bar->setParentItem(m_view.contentItem());
    bar->setZ(1);
    bar->setHeight(kHeight);
    bar->setWidth(m_view.width());
    connect(&m_view, &QWindow::widthChanged, bar, [bar](int width) { bar->setWidth(width); });
    m_bar = bar;
    traceStartUp("menu bar made");
    return {};
}

void WindowMenuBar::followRoot()
{
    QQuickItem *root = m_view.rootObject();
    if (root == m_root)
        return;
    if (m_root)
        m_root->disconnect(this);
    m_root = root;
    if (!root)
        return;
    // The view sizes its root to the whole window as the window resizes, and the App sizes each root it
    // shows the same way: each time, the root is put back below the bar.
    connect(root, &QQuickItem::heightChanged, this, &WindowMenuBar::placeRoot);
    connect(root, &QQuickItem::yChanged, this, &WindowMenuBar::placeRoot);
    placeRoot();
}

void WindowMenuBar::placeRoot()
{
    if (!m_root)
        return;
    // The bar's place is kept from the start: the App's first page is laid out once, with or without the bar
    // drawn yet.
    const qreal top = kHeight;
    const qreal height = std::max<qreal>(0, m_view.height() - top);
    if (m_root->y() != top)
        m_root->setY(top);
    if (m_root->height() != height)
        m_root->setHeight(height);
}
