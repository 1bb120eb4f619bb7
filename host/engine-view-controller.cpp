#include "engine-view-controller.h"

#include "logging/start-up-trace.h"
#include "relocation-tables.h"

#include <QQmlEngine>
#include <QQuickView>
#include <QThread>

#include <memory>
#include <vector>

using movara::embedding::BinaryMessenger;
using movara::embedding::PluginRegistrar;

class EngineViewController::Registrar : public PluginRegistrar {
public:
    explicit Registrar(BinaryMessenger &messenger) : m_messenger(messenger) {}
    BinaryMessenger &messenger() override { return m_messenger; }
    void addPlugin(std::unique_ptr<movara::embedding::Plugin> plugin) override { m_plugins.push_back(std::move(plugin)); }

private:
    BinaryMessenger &m_messenger;
    std::vector<std::unique_ptr<movara::embedding::Plugin>> m_plugins;
};

namespace {
using AppEntry = int (*)(const MovaraMessengerApi *messenger, QQuickView *view, QQuickItem *place);

/// Ends the thread that loads the engine's images, which the engine would otherwise end as it goes. Qt 6.4's
/// engine wakes that thread with a last request and then posts it the event that ends it; the thread, awake
/// already, may take both, finish and delete its event dispatcher while the interface thread is still inside the
/// second post, about to wake that dispatcher: a use after free that now and then crashes the teardown on a
/// loaded machine. Asked to quit first, the thread ends under its own lock, and the engine's posts then find no
/// dispatcher to wake.
void endImageReader(QQmlEngine &engine)
{
    for (QThread *thread : engine.findChildren<QThread *>(Qt::FindDirectChildrenOnly)) {
        if (!thread->inherits("QQuickPixmapReader"))
            continue;
        thread->quit();
        thread->wait();
    }
}
} // namespace

EngineViewController::EngineViewController(QObject *parent)
    : QObject(parent), m_hub(this), m_view(new QQuickView)
{
    m_view->setResizeMode(QQuickView::SizeRootObjectToView);
    m_view->setColor(QColor(0x08, 0x08, 0x08));
}

EngineViewController::~EngineViewController()
{
    // The App lives in the view and speaks through the hub until its last page is gone: pages cancel their
    // subscriptions as they close. The view therefore ends before the hub and the registrars' channels.
    if (m_view)
        endImageReader(*m_view->engine());
    delete m_view.data();
}

PluginRegistrar &EngineViewController::registrarForPlugin(const std::string &key)
{
    auto &registrar = m_registrars[key];
    if (!registrar)
        registrar = std::make_unique<Registrar>(m_hub.hostMessenger());
    return *registrar;
}

QString EngineViewController::runApp(const QString &libraryPath, QQuickItem *place)
{
    m_appLibrary.setFileName(libraryPath);
    if (!m_appLibrary.load())
        return tr("The App library could not be loaded: %1").arg(m_appLibrary.errorString());
    movara::traceStartUp("App library loaded");
    auto entry = reinterpret_cast<AppEntry>(m_appLibrary.resolve(kAppEntrySymbol));
    if (!entry)
        return tr("The App library has no entry %1.").arg(QString::fromLatin1(kAppEntrySymbol));
    const int status = entry(m_hub.appApi(), m_view, place);
    if (status != 0)
        return tr("The App failed to start (status %1).").arg(status);
    // The App, the toolkit and the style it imports are loaded and bound by now: what their relocation
    // tables held is written into place.
    movara::host::releaseRelocationTables();
    movara::traceStartUp("App entry returned");
    return {};
}
