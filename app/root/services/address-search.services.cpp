#include "address-search.services.h"

#include "utils/debug-print.h"
#include "utils/when-done.h"

#include <QTimer>

namespace movara {

AddressSearchServices addressSearchServices(geocoding::SearchParameters parameters)
{
    return AddressSearchServices{
        .geocode = [parameters](const QString &query) { return geocoding::search(query, parameters); },
        .singleShot =
            [](std::chrono::milliseconds delay, std::function<void()> callback) {
                QTimer::singleShot(delay, continuationAnchor(), std::move(callback));
            },
        .logDebug = [](const std::string &message) { debugPrint(message); },
    };
}

} // namespace movara
