#pragma once

#include "models/file-attachment.model.h"

#include <QString>

namespace movara::attachments {

/// What an attachment's framed thumbnail shows, first rule that applies.
enum class ThumbnailContent {
    LocalImage,      ///< a picked picture from its file
    LocalImageBytes, ///< a picked picture held in memory
    PosterImage,     ///< a private picture, through its signed address
    NetworkImage,    ///< an uploaded public picture from its address
    Youtube,         ///< the video's poster, when there is one, under the logo
    Video,           ///< the poster with a play symbol
    Placeholder,     ///< the kind's symbol and label
};
ThumbnailContent thumbnailContent(const FileAttachment &attachment);

/// The poster or picture of an attachment, first rule that applies.
enum class PosterSource {
    Bytes,        ///< the preview made on this device
    SignedImage,  ///< a private picture's signed address
    SignedPoster, ///< a private video's signed poster
    Placeholder,  ///< no poster known
    Url,          ///< the stored poster address
};
PosterSource posterSource(const FileAttachment &attachment);

/// What the full-screen view shows, first rule that applies.
enum class FullscreenContent {
    ImageBytes,    ///< a picked picture held in memory
    ImageFile,     ///< a picked picture from its file
    ImageNetwork,  ///< an uploaded public picture, or a picked one behind a "blob" address
    PrivateImage,  ///< a private picture, through its signed address
    LocalVideoCopy,///< a picked video held in memory, played from a temporary copy
    LocalVideo,    ///< a picked video from its file
    UploadedVideo, ///< an uploaded video, private ones through signed addresses
    Youtube,       ///< the linked video's player
    FileCard,      ///< the file's name and kind, with a button to open it elsewhere when uploaded
};
FullscreenContent fullscreenContent(const FileAttachment &attachment);

bool isPrivateImage(const FileAttachment &attachment);

/// The kind's placeholder: label, Material icon name and colour (ARGB; 0 means the accent colour).
struct KindLook {
    QString label;
    QString icon;
    quint32 argb = 0;
};
KindLook kindLook(const FileAttachment &attachment);

/// The texts of the full-screen view.
QString fullscreenTitle(const FileAttachment &attachment);
QString fileCardName(const FileAttachment &attachment);
/// The kind in capitals, with " (Not uploaded)" for a picked file.
QString fileCardKind(const FileAttachment &attachment);
QString fileCardIcon(const FileAttachment &attachment);

/// Where a picked video held in memory is copied to play it: a new unique name in `directory`, with the
/// MIME subtype as extension. The subtype comes with the picked content, so it is reduced to [a-z0-9.+-]
/// ("mp4" when nothing is left or there is no MIME type) and can never name another folder.
QString temporaryCopyPath(const QString &directory, const QString &uniqueId, const QString &mimeType);

} // namespace movara::attachments
