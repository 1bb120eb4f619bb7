#pragma once

#include <QByteArray>
#include <QFuture>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

// The HTTP client of the media endpoints: uploads, library calls, downloads. Any answer with a status is a
// response; only a request that got none (refused, dropped, timed out) fails, with HttpTransportError.
namespace movara::media {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct HttpResponse {
    int status = 0;
    QByteArray body;
    HttpHeaders headers;

    /// The header's value, its name compared without case.
    std::optional<std::string> header(const std::string &name) const;
};

class HttpTransportError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Bytes as mebibytes with one decimal ("5.0"), as the upload progress lines print them.
std::string mebibytesText(int64_t bytes);

/// Sends one request ("GET", "HEAD", "POST", "PUT", "PATCH", "DELETE") with the body; a transfer that stalls
/// for longer than the time-out fails.
QFuture<HttpResponse> httpSend(const std::string &method, const std::string &url, const HttpHeaders &headers,
                               const QByteArray &body = {}, int timeoutMs = 300'000);

/// Streams the file as the body of a PUT, never holding it whole; onProgress (may be empty) receives the
/// fraction sent, from 0 to 1.
QFuture<HttpResponse> httpPutFile(const std::string &url, const HttpHeaders &headers, const QString &file,
                                  std::function<void(double)> onProgress);

} // namespace movara::media
