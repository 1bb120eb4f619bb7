#pragma once

#include "models/file-attachment.model.h"
#include "models/json.h"

#include <QDateTime>
#include <QFuture>
#include <QPromise>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace movara {

/// The kind of a signed video address.
enum class PlaybackKind { hls, mp4_720p, mp4_480p, thumbnail };

/// "hls", "mp4_720p", "mp4_480p", "thumbnail".
std::string wireText(PlaybackKind kind);
/// "PlaybackKind.hls".
std::string toString(PlaybackKind kind);

/// A signed address and when it stops working.
struct SignedUrlResponse {
    std::string url;
    QDateTime expires;
};

/// Turns private media (a signed library's video, an image in protected storage) into short-lived signed
/// addresses and passes public ones through. Addresses are kept until 30 seconds before they expire, a
/// video or document the server does not know is not asked about again for ten minutes, and simultaneous
/// requests for one address share one server call. One instance per process.
class AttachmentUrlResolver {
public:
    using VideoFetcher = std::function<QFuture<SignedUrlResponse>(const std::string &videoId, PlaybackKind kind,
                                                                  int ttlSeconds)>;
    using AttachmentFetcher = std::function<QFuture<SignedUrlResponse>(const std::string &docPath, int ttlSeconds)>;
    using StorageFetcher = std::function<QFuture<SignedUrlResponse>(const std::string &storagePath, int ttlSeconds)>;
    using Clock = std::function<QDateTime()>;

    static constexpr int kTtlSeconds = 3600;
    static constexpr int kRefreshMarginSeconds = 30;
    static constexpr int kNotFoundSeconds = 600;

    /// The server functions "getSignedVideoUrl", "getSignedAttachmentUrl" and "getSignedStorageUrl" and the
    /// system clock unless others are given.
    explicit AttachmentUrlResolver(VideoFetcher videoFetcher = {}, AttachmentFetcher attachmentFetcher = {},
                                   Clock clock = {}, StorageFetcher storageFetcher = {});

    static AttachmentUrlResolver &instance();

    QFuture<std::optional<std::string>> resolvePlaybackUrl(const FileAttachment &attachment);
    QFuture<std::optional<std::string>> resolveDownloadUrl(const FileAttachment &attachment);
    QFuture<std::optional<std::string>> resolveThumbnailUrl(const FileAttachment &attachment);
    QFuture<std::optional<std::string>> resolveImageUrl(const FileAttachment &attachment);
    /// The signed address of a private file named by its storage path ("progress-media/{owner}/..."); none
    /// when the server knows no such file for the caller.
    QFuture<std::optional<std::string>> resolveStorageUrl(const std::string &storagePath);
    /// Drops every kept address and remembered "not found" of the video; fetches under way go on.
    void invalidate(const std::string &videoId);

private:
    QFuture<std::optional<std::string>> resolveVideo(const FileAttachment &attachment, PlaybackKind kind);
    /// The shared steps: cache, not-found memory, merging, then the fetch and its bookkeeping.
    /// idProperties: what the analytics events name, the video's id and kind or the document's path.
    QFuture<std::optional<std::string>> resolveKey(const std::string &key, const std::string &subject,
                                                   const Json &idProperties,
                                                   std::function<QFuture<SignedUrlResponse>()> fetch);

    struct CacheEntry {
        std::string url;
        QDateTime expires;
    };

    VideoFetcher m_videoFetcher;
    AttachmentFetcher m_attachmentFetcher;
    StorageFetcher m_storageFetcher;
    Clock m_clock;
    std::map<std::string, CacheEntry> m_cache;
    std::map<std::string, QDateTime> m_notFound;
    /// The callers waiting on each fetch under way, each with a promise of its own.
    std::map<std::string, std::vector<std::shared_ptr<QPromise<std::optional<std::string>>>>> m_inFlight;
};

} // namespace movara
