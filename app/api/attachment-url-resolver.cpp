#include "api/attachment-url-resolver.h"

#include "api/analytics-logging.h"
#include "api/backend-clients.h"
#include "embedding/standard-method-codec.h"
#include "utils/debug-print.h"
#include "utils/logging.h"
#include "utils/when-done.h"

#include <QElapsedTimer>
#include <QPromise>

#include <memory>

namespace movara {

namespace {

SignedUrlResponse resolverReadAnswer(const Json &data)
{
    if (!data.is_object())
        throw JsonTypeError("url", "a signed address must be an object");
    const Json &map = data;
    return SignedUrlResponse{map.at("url").get<std::string>(),
                             QDateTime::fromMSecsSinceEpoch(int64_t(map.at("expires").get<double>()) * 1000)};
}

QFuture<SignedUrlResponse> resolverSignedUrl(const char *function, const Json &request)
{
    return functionsClient().call(function, request).then(continuationAnchor(), [](const Json &data) {
        return resolverReadAnswer(data);
    });
}

bool resolverRequiresAuth(const FileAttachment &attachment)
{
    return attachment.requiresAuth.value_or(false);
}

} // namespace

std::string wireText(PlaybackKind kind)
{
    switch (kind) {
    case PlaybackKind::hls: return "hls";
    case PlaybackKind::mp4_720p: return "mp4_720p";
    case PlaybackKind::mp4_480p: return "mp4_480p";
    case PlaybackKind::thumbnail: return "thumbnail";
    }
    return "hls";
}

std::string toString(PlaybackKind kind)
{
    return "PlaybackKind." + wireText(kind);
}

AttachmentUrlResolver::AttachmentUrlResolver(VideoFetcher videoFetcher, AttachmentFetcher attachmentFetcher, Clock clock,
                                             StorageFetcher storageFetcher)
    : m_videoFetcher(std::move(videoFetcher)), m_attachmentFetcher(std::move(attachmentFetcher)),
      m_storageFetcher(std::move(storageFetcher)), m_clock(std::move(clock))
{
    if (!m_videoFetcher)
        m_videoFetcher = [](const std::string &videoId, PlaybackKind kind, int ttlSeconds) {
            return resolverSignedUrl("getSignedVideoUrl",
                                     Json{{"videoId", videoId}, {"kind", wireText(kind)}, {"ttlSeconds", ttlSeconds}});
        };
    if (!m_attachmentFetcher)
        m_attachmentFetcher = [](const std::string &docPath, int ttlSeconds) {
            return resolverSignedUrl("getSignedAttachmentUrl", Json{{"docPath", docPath}, {"ttlSeconds", ttlSeconds}});
        };
    if (!m_storageFetcher)
        m_storageFetcher = [](const std::string &storagePath, int ttlSeconds) {
            return resolverSignedUrl("getSignedStorageUrl", Json{{"storagePath", storagePath}, {"ttlSeconds", ttlSeconds}});
        };
    if (!m_clock)
        m_clock = [] { return QDateTime::currentDateTime(); };
}

AttachmentUrlResolver &AttachmentUrlResolver::instance()
{
    static AttachmentUrlResolver resolver;
    return resolver;
}

QFuture<std::optional<std::string>> AttachmentUrlResolver::resolvePlaybackUrl(const FileAttachment &attachment)
{
    return resolveVideo(attachment, PlaybackKind::hls);
}

QFuture<std::optional<std::string>> AttachmentUrlResolver::resolveDownloadUrl(const FileAttachment &attachment)
{
    return resolveVideo(attachment, PlaybackKind::mp4_720p);
}

QFuture<std::optional<std::string>> AttachmentUrlResolver::resolveThumbnailUrl(const FileAttachment &attachment)
{
    return resolveVideo(attachment, PlaybackKind::thumbnail);
}

QFuture<std::optional<std::string>> AttachmentUrlResolver::resolveVideo(const FileAttachment &attachment, PlaybackKind kind)
{
    if (!resolverRequiresAuth(attachment) || !attachment.videoId)
        return QtFuture::makeReadyFuture(kind == PlaybackKind::thumbnail ? attachment.thumbnailUrl : attachment.fileUrl);
    const std::string videoId = *attachment.videoId;
    const std::string subject = "videoId=" + videoId + " kind=" + toString(kind);
    return resolveKey(videoId + "|" + wireText(kind), subject, Json{{"videoId", videoId}, {"kind", toString(kind)}},
                      [this, videoId, kind]() {
        return m_videoFetcher(videoId, kind, kTtlSeconds);
    });
}

QFuture<std::optional<std::string>> AttachmentUrlResolver::resolveImageUrl(const FileAttachment &attachment)
{
    if (!resolverRequiresAuth(attachment) || !attachment.docPath)
        return QtFuture::makeReadyFuture(attachment.fileUrl);
    const std::string docPath = *attachment.docPath;
    return resolveKey(docPath + "|attachment", "docPath=" + docPath, Json{{"docPath", docPath}}, [this, docPath]() {
        return m_attachmentFetcher(docPath, kTtlSeconds);
    });
}

QFuture<std::optional<std::string>> AttachmentUrlResolver::resolveStorageUrl(const std::string &storagePath)
{
    return resolveKey(storagePath + "|storage", "storagePath=" + storagePath, Json{{"storagePath", storagePath}},
                      [this, storagePath]() { return m_storageFetcher(storagePath, kTtlSeconds); });
}

QFuture<std::optional<std::string>> AttachmentUrlResolver::resolveKey(const std::string &key, const std::string &subject,
                                                                      const Json &idProperties,
                                                                      std::function<QFuture<SignedUrlResponse>()> fetch)
{
    const bool isVideo = idProperties.contains("videoId");
    const std::string label = isVideo ? "Signed URL" : "Signed attachment URL";
    const QDateTime start = m_clock();
    auto stopwatch = std::make_shared<QElapsedTimer>();
    stopwatch->start();
    if (const auto cached = m_cache.find(key);
        cached != m_cache.end() && cached->second.expires > start.addSecs(kRefreshMarginSeconds)) {
        debugPrint(label + " cache hit: " + subject + " resolveMs=" + std::to_string(stopwatch->elapsed()));
        return QtFuture::makeReadyFuture(std::optional<std::string>(cached->second.url));
    }
    if (const auto missing = m_notFound.find(key); missing != m_notFound.end() && missing->second > start)
        return QtFuture::makeReadyFuture(std::optional<std::string>());
    // Every caller gets a future of its own: a future of this Qt holds only one continuation, so handing one
    // future to two callers that each continue it would leave one of them waiting for ever.
    auto promise = std::make_shared<QPromise<std::optional<std::string>>>();
    promise->start();
    QFuture<std::optional<std::string>> result = promise->future();
    if (const auto pending = m_inFlight.find(key); pending != m_inFlight.end()) {
        pending->second.push_back(promise);
        return result;
    }
    m_inFlight[key] = {promise};
    QFuture<SignedUrlResponse> fetched;
    try {
        fetched = fetch();
    } catch (...) {
        fetched = QtFuture::makeExceptionalFuture<SignedUrlResponse>(std::current_exception());
    }
    fetched.then(continuationAnchor(), [this, key, label, subject, start, stopwatch, isVideo, idProperties](
                                           QFuture<SignedUrlResponse> done) {
        const auto waiting = m_inFlight.extract(key);
        const auto settle = [&waiting](const auto &deliver) {
            if (waiting.empty())
                return;
            for (const auto &promise : waiting.mapped()) {
                deliver(*promise);
                promise->finish();
            }
        };
        const int64_t ms = stopwatch->elapsed();
        try {
            const SignedUrlResponse response = done.result();
            m_cache[key] = CacheEntry{response.url, response.expires};
            debugPrint(label + " resolved: " + subject + " resolveMs=" + std::to_string(ms));
            Json properties = idProperties;
            properties["resolveMs"] = ms;
            properties["ttlSeconds"] = kTtlSeconds;
            analytics::logEvent(isVideo ? "Signed Video URL Resolved" : "Signed Attachment URL Resolved", properties);
            settle([&response](auto &promise) { promise.addResult(std::optional<std::string>(response.url)); });
        } catch (const std::exception &error) {
            debugPrint(label + " resolve FAILED: " + subject + " after " + std::to_string(ms) + "ms: " + error.what());
            log().severe((isVideo ? "Signed video URL resolve failed " : "Signed attachment URL resolve failed ") + subject
                         + ": " + error.what());
            Json properties = idProperties;
            properties["resolveMs"] = ms;
            properties["error"] = error.what();
            analytics::logEvent(isVideo ? "Signed Video URL Resolve Failed" : "Signed Attachment URL Resolve Failed",
                                properties);
            const auto *platform = dynamic_cast<const embedding::PlatformException *>(&error);
            if (platform && platform->code() == "not-found") {
                m_notFound[key] = start.addSecs(kNotFoundSeconds);
                settle([](auto &promise) { promise.addResult(std::optional<std::string>()); });
            } else {
                settle([failure = std::current_exception()](auto &promise) { promise.setException(failure); });
            }
        }
    });
    return result;
}

void AttachmentUrlResolver::invalidate(const std::string &videoId)
{
    const std::string prefix = videoId + "|";
    std::erase_if(m_cache, [&prefix](const auto &entry) { return entry.first.rfind(prefix, 0) == 0; });
    std::erase_if(m_notFound, [&prefix](const auto &entry) { return entry.first.rfind(prefix, 0) == 0; });
}

} // namespace movara
