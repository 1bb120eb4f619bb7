#include "components/shared/media/media-address.interceptor.h"

#include "api/media-address.h"

#include <QQmlEngine>

namespace movara {

MediaAddressInterceptor &MediaAddressInterceptor::instance()
{
    static MediaAddressInterceptor interceptor;
    return interceptor;
}

void MediaAddressInterceptor::install(QQmlEngine &engine)
{
    if (!engine.urlInterceptors().contains(&instance()))
        engine.addUrlInterceptor(&instance());
}

QUrl MediaAddressInterceptor::intercept(const QUrl &address, DataType type)
{
    // Only the addresses that properties name (an Image's source, say) can be media; the engine's own files,
    // scripts and module folders are never.
    if (type != UrlString)
        return address;
    return media::currentMediaAddress(address);
}

} // namespace movara
