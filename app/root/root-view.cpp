#include "root/root-view.h"

#include "components/shared/layout/next-frame-watch.h"
#include "logging/start-up-trace.h"
#include "utils/logging.h"

#include <QCoreApplication>
#include <QEvent>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlError>
#include <QQmlIncubator>
#include <QQuickItem>
#include <QQuickView>
#include <QQuickWindow>

#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace movara {

namespace {

/// Makes an object of a component already under the item it is shown in, before its bindings are first
/// evaluated: views choose their layout by the window's width (`Window.width`), which an item outside the
/// window reads as none, so that a root view made outside it first built the layout of the narrowest
/// window (a bottom bar, the small app bar's buttons) and then, once shown, the window's.
class MadeUnder : public QQmlIncubator {
public:
    explicit MadeUnder(QQuickItem *parent) : QQmlIncubator(QQmlIncubator::Synchronous), m_parent(parent) {}

protected:
    void setInitialState(QObject *object) override
    {
        if (auto *item = qobject_cast<QQuickItem *>(object))
            item->setParentItem(m_parent);
    }

private:
    QQuickItem *m_parent;
};

/// The component's item made under parent with the properties, or none with the errors said.
QQuickItem *createUnder(QQmlComponent &component, QQuickItem *parent, const QVariantMap &properties, QQmlContext *context,
                        QString &errors)
{
    if (!component.isReady()) {
        errors = component.errorString();
        return nullptr;
    }
    MadeUnder incubator(parent);
    incubator.setInitialProperties(properties);
    component.create(incubator, context);
    incubator.forceCompletion();
    auto *item = qobject_cast<QQuickItem *>(incubator.object());
    if (!item) {
        for (const QQmlError &error : incubator.errors())
            errors += error.toString() + QLatin1Char('\n');
        if (errors.isEmpty())
            errors = QStringLiteral("the view is not an item");
        delete incubator.object();
    }
    return item;
}

/// Imports the toolkit's modules that the splash, the root view and its first pages import, on this thread and
/// at once. Compiling in the background, the engine's loading thread hands the start of each module that has a
/// plugin to this thread and waits for it, and this thread is busy opening the window, building the splash and
/// the menu bar then: the background compile stood still for most of that, and the first page waited for it.
/// Imported here, the modules are ready for it. The host loads their libraries ahead (toolkit-warm-up.cpp).
void importToolkitModules(QQmlEngine &engine)
{
    QQmlComponent imports(&engine);
    // The style before the controls: the first import of the controls picks the style of every view that imports
    // them, and picks the platform's own unless the style's module came first.
    imports.setData("import QtQuick\n"
                    "import QtQuick.Window\n"
                    "import QtQuick.Layouts\n"
                    "import QtQuick.Controls.Material\n"
                    "import QtQuick.Controls.Material.impl\n"
                    "import QtQuick.Controls\n"
                    "import QtQuick.Controls.impl\n"
                    "QtObject {}\n",
                    QUrl(QStringLiteral("qrc:/qt/qml/Movara/App/toolkit-imports.qml")));
    traceStartUp("root view: toolkit modules imported");
}

void traceNextFrame(QQuickView &view, const char *phase)
{
    if (startUpTraced())
        new NextFrameWatch(view, [phase] { traceStartUp(phase); });
}

} // namespace

const QUrl RootView::kSplashUrl(QStringLiteral("qrc:/qt/qml/Movara/Splash/MacOSSplash.qml"));
const QUrl RootView::kMyAppUrl(QStringLiteral("qrc:/qt/qml/Movara/App/MyApp.qml"));

RootView::RootView(QQuickView &view, QQuickItem *place, QObject *parent) : QObject(parent), m_view(view), m_place(place)
{
    if (place) {
        connect(place, &QQuickItem::widthChanged, this, &RootView::fitShown);
        connect(place, &QQuickItem::heightChanged, this, &RootView::fitShown);
    }
    // Either comes before the window's engine goes down, which would otherwise settle the pending
    // component and have it built on a dying engine.
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, &RootView::stop);
    connect(&view, &QObject::destroyed, this, &RootView::stop);
}

void RootView::stop()
{
    m_stopped = true;
    if (m_pending) {
        m_pending->disconnect(this);
        delete m_pending.data();
    }
    delete m_prepared.data();
    delete m_preparedSplash.data();
    releaseFirstPages();
}

void RootView::showSplash()
{
    // Compiled in the background already, or waited for here.
    if (!m_place) {
        m_view.setSource(kSplashUrl);
    } else {
        auto *component = new QQmlComponent(m_view.engine(), kSplashUrl, this);
        const QSizeF size = shownSize();
        QString errors;
        if (QQuickItem *item = createUnder(*component, m_place,
                                           {{QStringLiteral("width"), size.width()}, {QStringLiteral("height"), size.height()}},
                                           m_view.rootContext(), errors)) {
            show(kSplashUrl, component, item);
        } else {
            log().warning("The splash could not be built: " + errors.toStdString());
            delete component;
        }
    }
    delete m_preparedSplash.data();
    traceStartUp("splash built");
    traceNextFrame(m_view, "splash first frame");
}

void RootView::prepare(const QUrl &url)
{
    if (m_stopped || (m_prepared && m_prepared->url() == url))
        return;
    if (!std::exchange(m_toolkitImported, true))
        importToolkitModules(*m_view.engine());
    // The splash goes first: the view compiles it on the interface thread when it is shown, and would
    // otherwise wait there behind the root view's compiling.
    if (!shown() && !m_preparedSplash)
        m_preparedSplash = new QQmlComponent(m_view.engine(), kSplashUrl, QQmlComponent::Asynchronous, this);
    delete m_prepared.data();
    traceStartUp("root view: compiling " + url.fileName().toStdString() + " in the background");
    m_prepared = new QQmlComponent(m_view.engine(), url, QQmlComponent::Asynchronous, this);
}

void RootView::prepareFirstPages(const QList<QUrl> &urls)
{
    if (m_stopped || m_rootBuilt)
        return;
    traceStartUp("root view: reading its first pages in the background");
    releaseFirstPages();
    for (const QUrl &url : urls)
        m_firstPages.append(new QQmlComponent(m_view.engine(), url, QQmlComponent::Asynchronous, this));
}

void RootView::releaseFirstPages()
{
    for (const QPointer<QQmlComponent> &page : std::as_const(m_firstPages))
        delete page.data();
    m_firstPages.clear();
}

void RootView::replaceWith(const QUrl &url, const QVariantMap &initialProperties)
{
    if (m_stopped)
        return;
    if (m_pending) {
        m_pending->disconnect(this);
        m_pending->deleteLater();
    }
    QQmlComponent *component = nullptr;
    if (m_prepared && m_prepared->url() == url && !m_prepared->isError()) {
        component = m_prepared;
        m_prepared = nullptr;
        traceStartUp("root view: " + url.fileName().toStdString() + (component->isLoading() ? " still compiling" : " compiled before"));
    } else {
        traceStartUp("root view: compiling " + url.fileName().toStdString());
        component = new QQmlComponent(m_view.engine(), url, QQmlComponent::Asynchronous, this);
    }
    m_pending = component;
    if (component->isLoading()) {
        connect(component, &QQmlComponent::statusChanged, this,
                [this, component, url, initialProperties](QQmlComponent::Status status) {
                    if (status != QQmlComponent::Loading)
                        finishReplacement(component, url, initialProperties);
                });
        return;
    }
    finishReplacement(component, url, initialProperties);
}

void RootView::finishReplacement(QQmlComponent *component, const QUrl &url, const QVariantMap &initialProperties)
{
    if (m_stopped)
        return;
    m_pending = nullptr;
    traceStartUp("root view: compiled");
    // Made at the window's size: a root made at no size lays its pages out for the narrowest window first,
    // and then again for the window's.
    QVariantMap properties = initialProperties;
    const QSizeF size = shownSize();
    properties.insert(QStringLiteral("width"), size.width());
    properties.insert(QStringLiteral("height"), size.height());
    QString errors;
    QQuickItem *item = createUnder(*component, m_place ? m_place.data() : m_view.contentItem(), properties,
                                   m_view.rootContext(), errors);
    if (!item) {
        log().warning("The root view " + url.toString().toStdString() + " could not be built: " + errors.toStdString());
        component->deleteLater();
        emit failed(errors);
        return;
    }
    show(url, component, item);
    traceStartUp("root view: built, first route shown");
    // What the root view made of its first pages holds them now.
    m_rootBuilt = true;
    releaseFirstPages();
    if (url == kMyAppUrl)
        traceNextFrame(m_view, "first frame");
    signalWhenDrawn(url);
    // Drawn at once: the window would draw the new view only on its next update tick, and whatever comes in
    // meanwhile (the replies with the first page's data, which the page takes in under its skeleton) would
    // go before it.
    if (m_view.isExposed()) {
        QEvent update(QEvent::UpdateRequest);
        QCoreApplication::sendEvent(&m_view, &update);
    }
    emit replaced(url);
}

QQuickItem *RootView::shown() const
{
    return m_place ? m_shown.data() : m_view.rootObject();
}

void RootView::show(const QUrl &url, QQmlComponent *component, QQuickItem *item)
{
    // The view does not free the root it replaces: the old view and its animations go here.
    QPointer<QQuickItem> previous = shown();
    if (m_place) {
        // Goes with the place, before the window's engine, as the view's own root does; its component with it.
        item->setParent(m_place);
        item->setParentItem(m_place);
        component->setParent(item);
        m_shown = item;
    } else {
        // The view keeps the component of what it shows.
        component->setParent(&m_view);
        m_view.setContent(url, component, item);
    }
    item->setSize(shownSize());
    delete previous.data();
}

QSizeF RootView::shownSize() const
{
    return m_place ? m_place->size() : QSizeF(m_view.size());
}

void RootView::fitShown()
{
    if (m_shown)
        m_shown->setSize(shownSize());
}

void RootView::signalWhenDrawn(const QUrl &url)
{
    if (!m_view.isExposed()) {
        QMetaObject::invokeMethod(this, [this, url] { emit drawn(url); }, Qt::QueuedConnection);
        return;
    }
    new NextFrameWatch(m_view, [root = QPointer<RootView>(this), url] {
        if (root)
            emit root->drawn(url);
    });
}

} // namespace movara
