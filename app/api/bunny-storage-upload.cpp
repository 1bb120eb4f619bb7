#include "api/bunny-storage-upload.h"

#include "api/backend-clients.h"
#include "api/media-endpoints.h"
#include "api/media-http.h"
#include "api/storage.h"
#include "utils/debug-print.h"
#include "utils/when-done.h"

#include <QFile>
#include <QPromise>
#include <QTimer>

#include <algorithm>
#include <cctype>

#include <memory>
#include <stdexcept>

namespace movara::media {

namespace {

QFuture<HttpHeaders> clipAccessHeaders(const std::string &contentType = "video/mp4")
{
    return mediaAccessHeaders({{"Content-Type", contentType}});
}

/// One attempt: the whole clip in one PUT, waiting at most 300 seconds.
QFuture<std::string> clipUploadOnce(const QString &file, const std::function<void(double)> &onProgress,
                                    const std::string &clipPath)
{
    const auto report = [onProgress](double fraction) {
        if (onProgress)
            onProgress(fraction);
    };
    report(0.0);
    return mediaEndpoints()
        .then(continuationAnchor(),
              [file, clipPath, report](const MediaEndpoints &endpoints) {
                  return clipAccessHeaders().then(continuationAnchor(), [file, clipPath, report, endpoints](const HttpHeaders &headers) {
                      const std::string url = endpoints.storageApi + "/ravelin/ml-captures/" + clipPath;
                      debugPrint("[BunnyStorageUpload] PUT " + url);
                      QFile source(file);
                      if (!source.open(QIODevice::ReadOnly))
                          throw std::runtime_error("cannot read " + file.toStdString());
                      const QByteArray bytes = source.readAll();
                      debugPrint("[BunnyStorageUpload] loaded " + std::to_string(bytes.size()) + " bytes, sending\u2026");
                      return httpSend("PUT", url, headers, bytes, 300'000)
                          .then(continuationAnchor(), [report, endpoints, clipPath](const HttpResponse &response) {
                              std::string body = response.body.toStdString();
                              if (body.size() > 200)
                                  body = body.substr(0, 200) + "\u2026";
                              debugPrint("[BunnyStorageUpload] response status=" + std::to_string(response.status)
                                         + " body=" + body);
                              if (response.status < 200 || response.status > 299)
                                  throw std::runtime_error("HTTP " + std::to_string(response.status) + ": " + body);
                              report(1.0);
                              const std::string address = endpoints.pullZone + "/ml-captures/" + clipPath;
                              debugPrint("[BunnyStorageUpload] success \u2192 " + address);
                              return address;
                          });
                  }).unwrap();
              })
        .unwrap();
}

void clipAttempt(std::shared_ptr<QPromise<std::string>> promise, QString file, std::function<void(double)> onProgress,
                 std::string clipPath, int attempt)
{
    clipUploadOnce(file, onProgress, clipPath).then(continuationAnchor(), [=](QFuture<std::string> done) {
        try {
            promise->addResult(done.result());
            promise->finish();
        } catch (const std::exception &error) {
            debugPrint("[BunnyStorageUpload] attempt " + std::to_string(attempt) + " failed: " + error.what());
            if (attempt >= BunnyStorageUpload::kAttempts) {
                promise->setException(std::make_exception_ptr(std::runtime_error(
                    "Bunny upload failed after " + std::to_string(BunnyStorageUpload::kAttempts) + " attempts: " + error.what())));
                promise->finish();
                return;
            }
            // 0.5 s before the second attempt, 1 s before the third.
            QTimer::singleShot(500 * (1 << (attempt - 1)), continuationAnchor(), [=]() {
                clipAttempt(promise, file, onProgress, clipPath, attempt + 1);
            });
        }
    });
}

} // namespace

QFuture<std::string> BunnyStorageUpload::upload(const QString &file, std::function<void(double)> onProgress,
                                                const std::string &clipPath)
{
    debugPrint("[BunnyStorageUpload] start path=" + clipPath + " size=" + std::to_string(QFile(file).size()));
    auto promise = std::make_shared<QPromise<std::string>>();
    promise->start();
    clipAttempt(promise, file, std::move(onProgress), clipPath, 1);
    return promise->future();
}

QFuture<std::string> BunnyStorageUpload::pullUrl(const std::string &clipPath)
{
    return mediaEndpoints().then(continuationAnchor(), [clipPath](const MediaEndpoints &endpoints) {
        return endpoints.pullZone + "/ml-captures/" + clipPath;
    });
}

std::string uploadFolders(const std::string &name)
{
    std::string folders;
    const size_t lastSlash = name.find_last_of('/');
    size_t start = 0;
    while (lastSlash != std::string::npos && start < lastSlash) {
        const size_t end = std::min(name.find('/', start), lastSlash);
        const std::string raw = name.substr(start, end - start);
        std::string segment;
        for (const char c : raw)
            segment += std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' ? c : '_';
        // "." and ".." name no folder of their own.
        if (raw.find_first_not_of('.') != std::string::npos)
            folders += segment + "/";
        start = end + 1;
    }
    return folders;
}

std::string userUploadPath(const std::string &uid, const std::string &name)
{
    return "/users/" + uid + "/" + uploadFolders(name) + storageFileName(name);
}

QFuture<std::string> uploadFile(const QString &file, const std::string &name)
{
    const auto uid = uploadUserUid();
    if (!uid)
        return QtFuture::makeExceptionalFuture<std::string>(std::make_exception_ptr(std::runtime_error("User not logged in")));
    const std::string path = userUploadPath(*uid, name);
    debugPrint("Uploading file to " + path);
    return mediaEndpoints()
        .then(continuationAnchor(),
              [file, path](const MediaEndpoints &endpoints) {
                  return clipAccessHeaders("application/octet-stream").then(continuationAnchor(), [file, path, endpoints](const HttpHeaders &headers) {
                      return uploadBytesToUrl(file, headers, endpoints.storageApi + "/ravelin" + path)
                          .then(continuationAnchor(), [endpoints, path](int status) {
                              if (status != 201)
                                  throw std::runtime_error("Failed to upload file " + path + ": " + std::to_string(status));
                              debugPrint("Uploaded file to " + path);
                              return endpoints.pullZone + path;
                          });
                  }).unwrap();
              })
        .unwrap();
}

} // namespace movara::media
