#include "api/bunnycdn-signed.h"

#include "api/analytics-logging.h"
#include "api/attachment-url-resolver.h"
#include "api/backend-clients.h"
#include "api/tus-upload.h"
#include "utils/debug-print.h"
#include "utils/logging.h"
#include "utils/when-done.h"

#include <QElapsedTimer>
#include <QFileInfo>

#include <memory>

namespace movara::media {

QFuture<SignedVideoUploadResult> uploadVideoBunnyCDNSigned(const QString &file, std::shared_ptr<FileAttachment> attachment,
                                                           const std::optional<std::string> &contextType,
                                                           std::function<void(double)> onProgress)
{
    struct Run {
        QElapsedTimer overall;
        QElapsedTimer step;
        int64_t fileSize = 0;
        std::string videoId;
        std::string libraryId;
    };
    auto run = std::make_shared<Run>();
    run->overall.start();
    run->step.start();
    run->fileSize = QFileInfo(file).exists() ? QFileInfo(file).size() : 0;
    const std::string fileName = QFileInfo(file).fileName().toStdString();
    debugPrint("Signed BunnyCDN upload starting: fileName=" + fileName + ", fileSize=" + std::to_string(run->fileSize / 1024)
               + "KB, contextType=" + contextType.value_or("null"));
    Json started{{"fileSize", run->fileSize}};
    if (contextType)
        started["contextType"] = *contextType;
    analytics::logEvent("Signed Video Upload Started", started);

    Json request{{"fileName", fileName.empty() ? Json() : Json(fileName)}};
    if (contextType)
        request["contextType"] = *contextType;
    const auto withContext = [contextType](Json properties) {
        if (contextType)
            properties["contextType"] = *contextType;
        return properties;
    };
    QFuture<void> uploaded =
        functionsClient()
            .call("createVideoUpload", request)
            .then(continuationAnchor(),
                  [run, file, onProgress](const Json &answer) {
                      run->videoId = answer.at("videoId").get<std::string>();
                      run->libraryId = answer.at("libraryId").get<std::string>();
                      const int64_t expires = int64_t(answer.at("expires").get<double>());
                      const int64_t createMs = run->step.restart();
                      debugPrint("Signed BunnyCDN upload: createVideoUpload ok in " + std::to_string(createMs)
                                 + "ms \u2014 videoId=" + run->videoId + ", libraryId=" + run->libraryId
                                 + ", expires=" + std::to_string(expires));
                      analytics::logEvent("Signed Video Upload Created",
                                          Json{{"videoId", run->videoId}, {"libraryId", run->libraryId}, {"createMs", createMs}});
                      TusOptions options;
                      options.precomputedSignature = answer.at("signature").get<std::string>();
                      options.precomputedExpire = expires;
                      return uploadVideoTus(file, run->libraryId, onProgress, run->videoId, options);
                  })
            .unwrap();
    const auto failed = [run, withContext](const std::exception &error) {
        const int64_t ms = run->overall.elapsed();
        debugPrint("Signed BunnyCDN upload FAILED after " + std::to_string(ms) + "ms: " + error.what());
        log().severe(std::string("Signed BunnyCDN upload failed: ") + error.what());
        analytics::logEvent("Signed Video Upload Failed",
                            withContext(Json{{"error", error.what()}, {"elapsedMs", ms}, {"fileSize", run->fileSize}}));
    };
    return uploaded
        .onFailed(continuationAnchor(),
                  [failed](const std::exception &error) {
                      failed(error);
                      throw;
                  })
        .then(continuationAnchor(),
              [run]() {
                  const int64_t tusMs = run->step.restart();
                  debugPrint("Signed BunnyCDN upload: TUS ok in " + std::to_string(tusMs) + "ms \u2014 videoId=" + run->videoId);
                  analytics::logEvent("Signed Video Upload Tus Completed",
                                      Json{{"videoId", run->videoId}, {"tusMs", tusMs}, {"fileSize", run->fileSize}});
                  return functionsClient().call("notifyUploadComplete", Json{{"videoId", run->videoId}}).then(
                      continuationAnchor(), [run](QFuture<Json> done) {
                          try {
                              done.waitForFinished();
                              const int64_t notifyMs = run->step.elapsed();
                              debugPrint("Signed BunnyCDN upload: notifyUploadComplete ok in " + std::to_string(notifyMs) + "ms");
                              analytics::logEvent("Signed Video Upload Notified", Json{{"videoId", run->videoId}, {"notifyMs", notifyMs}});
                          } catch (const std::exception &error) {
                              debugPrint(std::string("Signed BunnyCDN upload: notifyUploadComplete failed (webhook will recover): ")
                                         + error.what());
                              log().severe("notifyUploadComplete failed for videoId=" + run->videoId + ": " + error.what());
                              analytics::logEvent("Signed Video Upload Notify Failed",
                                                  Json{{"videoId", run->videoId}, {"error", error.what()}});
                          }
                      });
              })
        .unwrap()
        .then(continuationAnchor(), [run, attachment, withContext]() {
            attachment->videoId = run->videoId;
            attachment->libraryId = run->libraryId;
            attachment->requiresAuth = true;
            attachment->fileType = "video";
            attachment->isUploaded = true;
            attachment->forgetLocalFile();
            const int64_t ms = run->overall.elapsed();
            debugPrint("Signed BunnyCDN upload complete in " + std::to_string(ms) + "ms \u2014 videoId=" + run->videoId
                       + ", libraryId=" + run->libraryId);
            analytics::logEvent("Signed Video Upload Succeeded",
                                withContext(Json{{"videoId", run->videoId}, {"libraryId", run->libraryId},
                                                 {"elapsedMs", ms}, {"fileSize", run->fileSize}}));
            return SignedVideoUploadResult{};
        });
}

QFuture<void> deleteSignedVideo(const std::string &videoId)
{
    auto stopwatch = std::make_shared<QElapsedTimer>();
    stopwatch->start();
    return functionsClient()
        .call("deleteVideo", Json{{"videoId", videoId}})
        .then(continuationAnchor(),
              [videoId, stopwatch](const Json &) {
                  const int64_t ms = stopwatch->elapsed();
                  debugPrint("Signed video deleted: videoId=" + videoId + " in " + std::to_string(ms) + "ms");
                  analytics::logEvent("Signed Video Deleted", Json{{"videoId", videoId}, {"elapsedMs", ms}});
                  AttachmentUrlResolver::instance().invalidate(videoId);
              })
        .onFailed(continuationAnchor(), [videoId, stopwatch](const std::exception &error) {
            const int64_t ms = stopwatch->elapsed();
            log().severe("deleteSignedVideo failed videoId=" + videoId + ": " + error.what());
            analytics::logEvent("Signed Video Delete Failed", Json{{"videoId", videoId}, {"elapsedMs", ms}, {"error", error.what()}});
            throw;
        });
}

} // namespace movara::media
