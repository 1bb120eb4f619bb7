#include "sdk/network-information.loader.h"

#include <QPointer>

#include <utility>
#include <vector>

namespace movara {

namespace {

struct Waiting {
    QNetworkInformation::Features features;
    QPointer<const QObject> context;
    NetworkInformationLoader::Use use;
};

struct LoaderState {
    bool deferred = false;
    std::vector<Waiting> waiting;
};

LoaderState &state()
{
    static LoaderState loader;
    return loader;
}

void serve(QNetworkInformation::Features features, NetworkInformationLoader::Use &use)
{
    use(QNetworkInformation::loadBackendByFeatures(features) ? QNetworkInformation::instance() : nullptr);
}

} // namespace

void NetworkInformationLoader::whenLoaded(QNetworkInformation::Features features, const QObject *context, Use use)
{
    if (!context)
        return;
    if (!state().deferred) {
        serve(features, use);
        return;
    }
    state().waiting.push_back({features, context, std::move(use)});
}

void NetworkInformationLoader::defer()
{
    state().deferred = true;
}

void NetworkInformationLoader::release()
{
    if (!std::exchange(state().deferred, false))
        return;
    // A use may ask for another; it is served at once, as loading is no longer deferred.
    std::vector<Waiting> waiting = std::exchange(state().waiting, {});
    for (Waiting &next : waiting) {
        if (next.context)
            serve(next.features, next.use);
    }
}

bool NetworkInformationLoader::deferred()
{
    return state().deferred;
}

} // namespace movara
