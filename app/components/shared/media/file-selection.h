#pragma once

#include "models/file-attachment.model.h"
#include "sdk/file-picker.client.h"
#include "sdk/media-processing.client.h"

#include <QFuture>
#include <QString>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace movara {

/// How local files become attachments: the user picks files of one selection kind ("images", "video",
/// "pdf" or "files"), each becomes a FileAttachment, images above the upload limit are skipped with one
/// dialog naming them, and each video gets a preview taken from its first frame.
class FileSelection {
public:
    /// 20 MiB; a file of exactly this length is within the limit.
    static constexpr int64_t kImageUploadLimit = 20'971'520;

    struct Services {
        IFilePicker *picker = nullptr;
        IFrameExtractor *frames = nullptr;
        /// Shows an error dialog with a title and a message; the selection does not wait for it.
        std::function<void(const QString &title, const QString &message)> showError;
    };

    explicit FileSelection(Services services) : m_services(std::move(services)) {}

    /// The attachments in the order the picker gave the files. Never fails: errors become a dialog and an
    /// empty list; a cancelled pick or an unknown kind gives an empty list without a dialog.
    QFuture<std::vector<FileAttachment>> handleFileSelection(const std::string &selectionKind);

    static bool isImageWithinUploadLimit(const PickedFile &file);
    /// "image", "video", "pdf" or "file" by the name's extension (from its last "."; a name whose only "." is
    /// its first character has none).
    static std::string kindByExtension(const std::string &name);
    /// The first frame of a picked video as PNG bytes, or none; the frame file is removed.
    static QFuture<std::optional<std::vector<uint8_t>>> generateLocalVideoThumbnail(IFrameExtractor &frames,
                                                                                     const std::string &path);

private:
    QFuture<std::vector<FileAttachment>> convert(std::vector<PickedFile> files, std::optional<std::string> label);
    void fail(const std::string &error) const;

    Services m_services;
};

} // namespace movara
