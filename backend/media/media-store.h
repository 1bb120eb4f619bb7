#pragma once

#include "backend/pending-removal.h"

#include "backend/json.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace movara::backend::media {

/// One request to the media endpoints, as the HTTP layer hands it over: header names in lower case, the path
/// without its query and already percent-decoded.
struct MediaRequest {
    std::string method;
    std::string path;
    std::map<std::string, std::string> query;
    std::map<std::string, std::string> headers;
    std::string body;

    std::string header(const std::string &name) const;
};

struct MediaResponse {
    int status = 200;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    /// Set for HEAD: the length the body of a GET would have.
    std::optional<uint64_t> contentLength;
};

/// A video of one of the two libraries.
struct MediaVideo {
    std::string videoId;
    std::string libraryId;
    std::string owner;
    bool complete = false;
};

/// Storage zone, video libraries, resumable uploads and pull zones in place of the content-delivery network,
/// with the files under one folder of the user's data. Nothing is reached without proof that the signed-in
/// session asked for it: a storage or library call carries an access key that a server function issued for
/// one user, an upload carries the signature of its video, and a private file or a signed library's video is
/// served only to an address signed with an expiry. The keys live in a private file of the configuration
/// folder, made on first use, and never leave this class except as signatures. Safe to use from any thread.
class MediaStore {
public:
    /// Unix seconds.
    using Clock = std::function<int64_t()>;

    static constexpr const char *kZone = "ravelin";
    static constexpr const char *kLegacyLibraryId = "1001";
    static constexpr const char *kSignedLibraryId = "2002";
    /// The storage zone's folder of the pictures the back end itself ships, served from the pull zone like
    /// uploads ("/cdn/catalogue/..."); no access key writes it.
    static constexpr const char *kShippedPictureFolder = "catalogue";
    /// Lifetimes of the access keys and upload signatures that functions issue.
    static constexpr int64_t kAccessKeySeconds = 3600;
    static constexpr int64_t kSignedOutAccessKeySeconds = 600;
    static constexpr uint64_t kMaxSignedOutUploadBytes = uint64_t(25) << 20;
    /// The uploads folder of whoever is signed out; no account has this id (theirs are 28 letters and digits).
    static constexpr const char *kSignedOutOwner = "public";
    static constexpr int64_t kUploadSignatureSeconds = 7200;
    /// The largest file that one upload may announce.
    static constexpr uint64_t kMaxUploadBytes = uint64_t(4) << 30;
    /// The largest private image sent inline to a function.
    static constexpr size_t kMaxPrivateFileBytes = size_t(25) << 20;

    MediaStore(std::filesystem::path root, std::filesystem::path keysFile, Clock clock = {});

    /// The address the endpoints are reached at ("http://127.0.0.1:port"), known once they listen.
    void setBaseAddress(const std::string &base);
    std::string baseAddress() const;
    /// The base addresses the client is configured with: "storageApi", "pullZone", "videoApi",
    /// "legacyLibraryId", "legacyPullZone", "signedLibraryId", and "geocoder", where "/search" answers.
    Json endpoints() const;

    MediaResponse handle(const MediaRequest &request);

    // Server functions; uid is the signed-in caller, checked by the caller of these to be non-empty.
    /// {"accessKey", "expires"}: lets the uid write its own storage folder and use the legacy library, and, for
    /// a coach, the folder of the organisation they coach in.
    Json mediaAccessKey(const std::string &uid, const std::optional<std::string> &coachedOrganizationId = std::nullopt);
    /// The key of somebody signed out (a support request from the start page, say): it puts a file of at most
    /// kMaxSignedOutUploadBytes into the shared folder "user-uploads/public/" and does nothing else, for
    /// kSignedOutAccessKeySeconds.
    Json signedOutAccessKey();
    /// Creates a video of the signed library owned by uid: {"videoId", "libraryId", "signature", "expires"}.
    Json createVideoUpload(const std::string &uid, const std::string &title);
    /// The upload signature of one of uid's legacy videos: {"videoId", "libraryId", "signature", "expires"}.
    Json signVideoUpload(const std::string &uid, const std::string &videoId);
    std::optional<MediaVideo> video(const std::string &videoId) const;
    /// The file of a video whose upload has completed, for the back end's own functions to decode.
    std::optional<std::filesystem::path> videoFile(const std::string &videoId) const;
    /// Removes a video and its files; false when there was none.
    bool deleteVideo(const std::string &videoId);
    /// {"url", "expires"} of a file of a signed library's video ("hls", "mp4_720p", "mp4_480p", "thumbnail").
    Json signedVideoUrl(const std::string &videoId, const std::string &kind, int64_t ttlSeconds);
    /// Stores a private file of uid under a unique name and answers its storage path.
    std::string storePrivateFile(const std::string &uid, const std::string &fileName, const std::string &bytes);
    /// Moves the user's files aside, as the server does when the account goes: the uploads, the objects, the
    /// private files, and the videos and collections the user owns. Committing deletes them; dropping the
    /// removal uncommitted puts them back.
    std::unique_ptr<PendingRemoval> prepareUserRemoval(const std::string &uid);
    bool hasPrivateFile(const std::string &storagePath) const;
    /// The bytes of a private file, for the back end's own functions; none when there is no such file.
    std::optional<std::string> readPrivateFile(const std::string &storagePath) const;
    /// Puts a file the back end itself serves (a repetition model) at its storage path among the private files,
    /// written again only when its content differs.
    void putServerFile(const std::string &storagePath, std::string_view bytes);
    /// Puts a video the back end itself ships (a catalogue routine's clip) into the legacy library under its
    /// own id, owned by owner and served like an upload; written again only when its content differs.
    void putServerVideo(const std::string &videoId, const std::string &owner, std::string_view bytes);
    /// The same with the bytes of the file source, which is read a block at a time and never held whole.
    void putServerVideoFrom(const std::string &videoId, const std::string &owner, const std::filesystem::path &source);
    /// The ids of the videos owner owns, in either library.
    std::vector<std::string> videosOwnedBy(const std::string &owner) const;
    /// Makes pictures (by name within the folder: "exercises/squat.jpg") the content of the shipped pictures'
    /// folder from the files given: each is written again only when its content differs, one given without a
    /// file keeps what is stored, and a picture the folder holds that is not given is removed. Users' uploads
    /// lie in folders of their own and are never touched.
    void replaceShippedPictures(const std::map<std::string, std::optional<std::filesystem::path>> &pictures);
    /// {"url", "expires"} of a private file.
    Json signedFileUrl(const std::string &storagePath, int64_t ttlSeconds);

    /// Who an access key speaks for: its user, and the organisation whose folder the user may write as its coach.
    struct AccessKeyHolder {
        std::string uid;
        std::optional<std::string> coachedOrganizationId;
    };
    /// The holder of the access key, when it is sound and has not expired.
    std::optional<AccessKeyHolder> accessKeyHolder(const std::string &accessKey) const;
    /// The user whose access key this is, when it is sound and has not expired.
    std::optional<std::string> accessKeyOwner(const std::string &accessKey) const;

private:
    int64_t now() const;
    const std::string &secret() const;
    std::string libraryKey(const std::string &libraryId) const;
    void loadKeys() const;
    std::string signedQuery(const std::string &scope, int64_t expires) const;
    bool validSignedQuery(const MediaRequest &request, const std::string &scope) const;

    MediaResponse storagePut(const MediaRequest &request, const std::vector<std::string> &segments);
    MediaResponse pullZone(const MediaRequest &request, const std::filesystem::path &file, const std::string &type);
    MediaResponse libraryCall(const MediaRequest &request, const std::vector<std::string> &segments);
    MediaResponse tus(const MediaRequest &request, const std::vector<std::string> &segments);
    MediaResponse stream(const MediaRequest &request, const std::vector<std::string> &segments);
    MediaResponse protectedFile(const MediaRequest &request, const std::vector<std::string> &segments);
    /// The video the upload's headers name, when the signature over them is sound.
    std::optional<MediaVideo> signedUploadVideo(const MediaRequest &request);

    /// The file of a video the back end ships, its record made first; with the store locked.
    std::filesystem::path serverVideoFile(const std::string &videoId, const std::string &owner);
    std::filesystem::path videoFolder(const std::string &libraryId, const std::string &videoId) const;
    std::optional<MediaVideo> readVideo(const std::filesystem::path &folder) const;
    void writeVideo(const std::filesystem::path &folder, const Json &data);
    std::string createVideo(const std::string &libraryId, const std::string &owner, const Json &extra);

    std::filesystem::path m_root;
    std::filesystem::path m_keysFile;
    Clock m_clock;
    mutable std::recursive_mutex m_mutex;
    std::string m_base;
    // Read from the keys file (or made) on first use.
    mutable std::string m_secret;
    mutable std::map<std::string, std::string> m_libraryKeys;
};

/// The segments of a relative path when every one is a plain name: none empty, ".", "..", or holding "\\" or
/// a NUL; an absolute path or a bad segment gives none.
std::optional<std::vector<std::string>> safeSegments(const std::string &path);

/// A name that is safe as the last segment of a stored file: letters, digits, ".", "-" and "_" kept, anything
/// else "_", no leading dot, at most 120 characters; "file" when nothing is left.
std::string sanitizedFileName(const std::string &name);

} // namespace movara::backend::media
