#pragma once

#include "models/file-attachment.model.h"
#include "utils/values.h"

#include <QByteArray>
#include <QFuture>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <string>

// Media uploads to the storage zone and the video libraries, downloads and deletion of legacy videos. The
// client holds no key of the content-delivery network: every upload is authorised by a server function for
// the signed-in session.
namespace movara::media {

/// What the uploads need of the signed-in user; the signed-in state provides it.
class UploadUser {
public:
    virtual ~UploadUser() = default;
    /// None when nobody is signed in.
    virtual std::optional<std::string> uid() const = 0;
    /// The user's collection of the legacy video library, none until one was made or while no user record is
    /// loaded.
    virtual std::optional<std::string> bunnyCdnCollectionId() const = 0;
    /// Keeps the collection on the user record and saves the record.
    virtual QFuture<void> saveBunnyCdnCollectionId(const std::string &collectionId) = 0;
};

/// Installs the signed-in user that the uploads ask (none: nobody is signed in).
void setUploadUser(UploadUser *user);
/// The signed-in user's uid, none when nobody is signed in.
std::optional<std::string> uploadUserUid();

/// The headers with the access key that a server function issues to the signed-in session for its own folders
/// of the storage zone and its videos of the legacy library, in place of the zone's and library's keys.
QFuture<std::vector<std::pair<std::string, std::string>>> mediaAccessHeaders(
    std::vector<std::pair<std::string, std::string>> headers);

/// Whether this edition sends videos to the signed library by default.
struct BunnyCdnFlavorConfig {
    bool useSignedLibrary = false;
    static BunnyCdnFlavorConfig forEdition(MovaraAppId id);
    /// The running edition's; the entry routine tells which edition runs (MOVARA until then).
    static BunnyCdnFlavorConfig current();
    static void setEdition(MovaraAppId id);
};

/// False unless the kind is "video"; for a video the explicit choice when there is one, else the edition's.
bool shouldUseSignedLibrary(const std::optional<std::string> &fileType, bool editionDefault,
                            std::optional<bool> explicitChoice);

/// A name for the storage zone: a unique prefix and the file's own name made safe, so that two uploads never
/// overwrite each other and no name reaches outside its folder.
std::string storageFileName(const std::string &name);

struct UploadOptions {
    std::optional<std::string> contextType;
    std::function<void(double)> onProgress;
    bool usePrivateStorage = false;
    std::optional<bool> useSignedLibrary;
};

/// The one upload entry point for attachments: chooses the path by kind and edition, uploads the attachment's
/// local file and updates the attachment when it succeeds. A failure leaves it as it was.
QFuture<void> uploadAttachmentFileBunnyCDN(std::shared_ptr<FileAttachment> attachment, UploadOptions options = {});

/// Sends an image to protected storage through "uploadProgressMediaAttachment".
QFuture<void> uploadPrivateImageAttachment(std::shared_ptr<FileAttachment> attachment,
                                           std::function<void(double)> onProgress);

/// "image/jpeg" for "jpg", ...; none for an unknown extension.
std::optional<std::string> inferMimeFromExtension(const std::string &fileName);

struct VideoUploadTaskResult {
    std::string videoId;
    std::string playlistUrl;
    std::string mp4Url;
    std::string thumbnailUrl;
};
/// A video to the legacy library, in the signed-in user's collection.
QFuture<VideoUploadTaskResult> uploadVideoBunnyCDN(const QString &file, std::function<void(double)> onProgress);

/// Streams the file by PUT and answers the status code.
QFuture<int> uploadBytesToUrl(const QString &file, const std::vector<std::pair<std::string, std::string>> &headers,
                              const std::string &url, std::function<void(double)> onProgress = {});
/// Puts a picked file into the owner's folder of the storage zone (the signed-in user's, else "public") under the
/// given name made unique and safe, streamed, and answers its public address.
QFuture<std::string> uploadXFileBunnyCDN(const QString &file, const std::string &name);
/// Where an organisation's picture is kept: the organisation's folder, the name's folders made safe (a leading
/// "organization" folder is the organisation's folder itself) and its file name made unique and safe.
std::string organizationUploadPath(const std::string &organizationId, const std::string &name);
/// Puts a picked file into the organisation's folder of the storage zone, which only the organisation's coaches
/// may write, streamed, and answers its public address; fails without an organisation.
QFuture<std::string> uploadXFileToOrganizationFolder(const QString &file, const std::optional<std::string> &organizationId,
                                                     const std::string &name);
/// The same for a local file, read whole and sent in one request.
QFuture<std::string> uploadFileBunnyCDN(const QString &file, const std::string &name);

struct InMemoryFile {
    QByteArray bytes;
    std::string mimeType;
};
/// The attachment's video in memory (labelled "video/mp4"), the best MP4 rendition when the address is a
/// video's; none when the attachment has no address.
QFuture<std::optional<InMemoryFile>> downloadAttachment(const FileAttachment &attachment);

/// Deletes a video of the legacy library; one that is already gone counts as deleted.
QFuture<void> deleteLegacyBunnyCDNVideo(const std::string &videoId);

} // namespace movara::media
