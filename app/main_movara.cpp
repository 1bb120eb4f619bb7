#include "app-services.h"
#include "embedding/api-binary-messenger.h"
#include "qml-registration.h"
#include "root-view.h"
#include "utils/deployment-settings.h"
#include "utils/logging.h"
#include "utils/when-done.h"

#include <QQuickWidget>

namespace {

/// This build's edition: the own product, on the relational back end, with the coaching platform.
constexpr movara::Edition kEdition{movara::MovaraAppId::MOVARA, movara::AppBackend::dataConnect, true};

/// What the App keeps for as long as its view lives.
class AppRuntime : public QObject {
public:
    AppRuntime(const MovaraMessengerApi *messenger, QQuickWidget &view)
        : QObject(&view), m_messenger(messenger), m_services(m_messenger, kEdition), m_rootView(view, this)
    {
    }
    movara::AppServices &services() { return m_services; }
    movara::RootView &rootView() { return m_rootView; }

    /// Prints every record from now on; earlier ones were dropped.
    void attachConsole()
    {
        movara::Logger::setRootLevel(movara::LogLevel::all);
        m_console = movara::Logger::listen(movara::consolePrinter());
    }

private:
    movara::embedding::ApiBinaryMessenger m_messenger;
    movara::AppServices m_services;
    movara::RootView m_rootView;
    movara::Logger::Subscription m_console;
};

void startApp(AppRuntime &runtime)
{
    auto &services = runtime.services();
    runtime.rootView().showSplash();
    runtime.attachConsole();
    services.editionConfig.setAssets(services.editionGlobals, movara::DeploymentSettings::fromBuild());

    // A failed load leaves the defaults and the start count as they are; the app starts all the same.
    movara::whenDone(
        &runtime, services.settings.loadPreferences(),
        [&runtime, &services] {
            services.settings.setAppStarts(services.settings.appStarts() + 1);
            runtime.rootView().replaceWith(movara::RootView::kMyAppUrl);
        },
        [&runtime](const std::exception &) { runtime.rootView().replaceWith(movara::RootView::kMyAppUrl); });
}

} // namespace

/// The App's entry: the host calls it once, after it has registered its native services.
extern "C" Q_DECL_EXPORT int movaraAppMain(const MovaraMessengerApi *messenger, QQuickWidget *view)
{
    if (!messenger || !view || messenger->version != MOVARA_MESSENGER_API_VERSION)
        return 1;
    movara::registerQmlTypes();
    movara::configureEngine(*view->engine());
    auto *runtime = new AppRuntime(messenger, *view);
    startApp(*runtime);
    return 0;
}
