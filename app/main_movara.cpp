#include "root/app-runtime.h"
#include "embedding/api-binary-messenger.h"
#include "logging/start-up-trace.h"
#include "root/qml-registration.h"
#include "sdk/network-information.loader.h"
#include "utils/values.h"

#include <QQuickView>

namespace {

/// This build's edition: the own product, on the relational back end, with the coaching platform.
constexpr movara::Edition kEdition{movara::MovaraAppId::MOVARA, movara::AppBackend::dataConnect, true};

/// The edition this run starts as: this build's own, unless MOVARA_EDITION names a partner edition ("RAVELIN",
/// "HOLMGARD"), so that a tester sees that edition's own pages (its start page, its questionnaire) in this build.
/// A partner edition runs as its own builds do, without the coaching platform.
movara::Edition startEdition()
{
    const QByteArray named = qgetenv("MOVARA_EDITION");
    for (const auto id : {movara::MovaraAppId::RAVELIN, movara::MovaraAppId::QUILLON, movara::MovaraAppId::BRISADE,
                          movara::MovaraAppId::HOLMGARD, movara::MovaraAppId::VARESCO, movara::MovaraAppId::TOLVERN,
                          movara::MovaraAppId::TORMUND, movara::MovaraAppId::JORY5})
        if (named == movara::editionName(id))
            return {id, kEdition.backend, false};
    return kEdition;
}

} // namespace

/// The App's entry: the host calls it once, after it has registered its native services. It returns as
/// soon as start-up has begun; start-up goes on in the event loop and ends with the view. The App's views
/// fill the place the host keeps for them in the view, or are the view's root when it keeps none.
extern "C" Q_DECL_EXPORT int movaraAppMain(const MovaraMessengerApi *messenger, QQuickView *view, QQuickItem *place)
{
    if (!messenger || !view || messenger->version != MOVARA_MESSENGER_API_VERSION)
        return 1;
    // The toolkit's binding comes before any view or channel is used.
    movara::prepareQmlModules();
    movara::traceStartUp("App: QML modules readied");
    movara::configureEngine(*view->engine());
    // The network information is first read by pages shown later; loading it waits for the first page.
    movara::NetworkInformationLoader::defer();
    static const movara::Edition edition = startEdition();
    auto *runtime = new movara::AppRuntime(std::make_unique<movara::embedding::ApiBinaryMessenger>(messenger), edition, *view, place);
    movara::traceStartUp("App: runtime made");
    runtime->start();
    return 0;
}
