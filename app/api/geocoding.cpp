#include "api/geocoding.h"

#include "api/media-endpoints.h"
#include "utils/when-done.h"

#include <QUrl>

#include <stdexcept>

namespace movara::geocoding {

std::string searchUrl(const std::string &baseUrl, const QString &query, const SearchParameters &parameters)
{
    std::string base = baseUrl;
    while (!base.empty() && base.back() == '/')
        base.pop_back();
    // Every reserved character is encoded, "+" and "/" included, so the query stays one parameter's value.
    std::string url = base + "/search?q=" + QUrl::toPercentEncoding(query).toStdString() + "&format=json&limit=5";
    if (parameters.addressDetails)
        url += "&addressdetails=1";
    return url;
}

QFuture<media::HttpResponse> searchAt(const std::string &baseUrl, const QString &query, const SearchParameters &parameters)
{
    return media::httpSend("GET", searchUrl(baseUrl, query, parameters), {{"User-Agent", parameters.userAgent}}, {},
                           parameters.timeoutMs);
}

QFuture<media::HttpResponse> search(const QString &query, const SearchParameters &parameters)
{
    return media::mediaEndpoints()
        .then(continuationAnchor(),
              [query, parameters](const media::MediaEndpoints &endpoints) {
                  if (endpoints.geocoder.empty())
                      throw std::runtime_error("no address search is configured");
                  return searchAt(endpoints.geocoder, query, parameters);
              })
        .unwrap();
}

} // namespace movara::geocoding
