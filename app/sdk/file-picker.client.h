#pragma once

#include "sdk/service-channel.h"

#include <QFuture>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace movara {

/// One file the user chose: its local path, name and length.
struct PickedFile {
    std::string path;
    std::string name;
    int64_t size = 0;

    bool operator==(const PickedFile &) const = default;
};

enum class PickType { any, image, video, media, custom };

/// The desktop's file picker. A cancelled pick gives none; a failed one fails the future.
class IFilePicker {
public:
    virtual ~IFilePicker() = default;
    virtual QFuture<std::optional<std::vector<PickedFile>>> pickFiles(PickType type, bool allowMultiple,
                                                                      const std::vector<std::string> &allowedExtensions = {}) = 0;
    /// There is no camera on the desktop: gives none.
    virtual QFuture<std::optional<std::vector<PickedFile>>> pickFromCamera() = 0;
};

/// The App's side of the host's file picker channel.
class FilePickerClient : public IFilePicker {
public:
    static constexpr const char *kChannel = "movara/file_picker";
    explicit FilePickerClient(embedding::BinaryMessenger &messenger) : m_channel(messenger, kChannel) {}

    QFuture<std::optional<std::vector<PickedFile>>> pickFiles(PickType type, bool allowMultiple,
                                                              const std::vector<std::string> &allowedExtensions) override;
    QFuture<std::optional<std::vector<PickedFile>>> pickFromCamera() override;

private:
    ServiceChannel m_channel;
};

enum class ImageSource { gallery, camera };

/// The image picker of pages that pick their own pictures and videos: full size, unchanged quality.
class AppImagePicker {
public:
    explicit AppImagePicker(IFilePicker &picker) : m_picker(picker) {}

    QFuture<std::optional<PickedFile>> pickImage(ImageSource source);
    QFuture<std::optional<PickedFile>> pickVideo();
    QFuture<std::vector<PickedFile>> pickMultiImage();
    QFuture<std::vector<PickedFile>> pickMultipleMedia();

private:
    IFilePicker &m_picker;
};

} // namespace movara
