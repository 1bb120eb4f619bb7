#include "api/firestore/_base.h"
#include "blocs/organization.state.h"
#include "embedding/api-binary-messenger.h"
#include "models/services/model-services.h"
#include "qml-registration.h"
#include "root-view.h"

#include <QQuickWidget>

namespace {

/// What the App keeps for as long as its view lives.
class AppRuntime : public QObject {
public:
    AppRuntime(const MovaraMessengerApi *messenger, QQuickWidget &view)
        : QObject(&view), m_messenger(messenger), m_documents(m_messenger), m_rootView(view, this)
    {
        movara::firestore::setDefaultDatabase(&m_documents);
        movara::modelServices().organization = &movara::OrganizationState::scope();
    }
    ~AppRuntime() override { movara::firestore::setDefaultDatabase(nullptr); }
    movara::RootView &rootView() { return m_rootView; }

private:
    movara::embedding::ApiBinaryMessenger m_messenger;
    movara::DocumentDatabase m_documents;
    movara::RootView m_rootView;
};

void startApp(AppRuntime &runtime)
{
    runtime.rootView().showSplash();
    runtime.rootView().replaceWith(movara::RootView::kMyAppUrl);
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
