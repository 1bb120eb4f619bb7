#include "sdk/file-picker.client.h"

namespace movara {

namespace {

const char *pickTypeName(PickType type)
{
    switch (type) {
    case PickType::image: return "image";
    case PickType::video: return "video";
    case PickType::media: return "media";
    case PickType::custom: return "custom";
    case PickType::any: break;
    }
    return "any";
}

std::optional<std::vector<PickedFile>> pickedFilesFrom(const Json &answer)
{
    const Json &files = answer["files"];
    if (!files.is_array())
        return std::nullopt;
    std::vector<PickedFile> picked;
    for (const Json &file : files)
        if (file.is_object() && file.contains("path") && file["path"].is_string())
            picked.push_back({file["path"].get<std::string>(), file.value("name", std::string()), file.value("size", int64_t(0))});
    return picked;
}

std::optional<PickedFile> firstPicked(const std::optional<std::vector<PickedFile>> &files)
{
    if (!files || files->empty())
        return std::nullopt;
    return files->front();
}

std::vector<PickedFile> allPicked(const std::optional<std::vector<PickedFile>> &files)
{
    return files.value_or(std::vector<PickedFile>{});
}

} // namespace

QFuture<std::optional<std::vector<PickedFile>>> FilePickerClient::pickFiles(PickType type, bool allowMultiple,
                                                                            const std::vector<std::string> &allowedExtensions)
{
    return m_channel
        .call("pickFiles", Json{{"type", pickTypeName(type)}, {"allowMultiple", allowMultiple}, {"allowedExtensions", allowedExtensions}})
        .then(&pickedFilesFrom);
}

QFuture<std::optional<std::vector<PickedFile>>> FilePickerClient::pickFromCamera()
{
    return m_channel.call("pickFromCamera").then(&pickedFilesFrom);
}

QFuture<std::optional<PickedFile>> AppImagePicker::pickImage(ImageSource source)
{
    auto picked = source == ImageSource::camera ? m_picker.pickFromCamera() : m_picker.pickFiles(PickType::image, false);
    return picked.then(&firstPicked);
}

QFuture<std::optional<PickedFile>> AppImagePicker::pickVideo()
{
    return m_picker.pickFiles(PickType::video, false).then(&firstPicked);
}

QFuture<std::vector<PickedFile>> AppImagePicker::pickMultiImage()
{
    return m_picker.pickFiles(PickType::image, true).then(&allPicked);
}

QFuture<std::vector<PickedFile>> AppImagePicker::pickMultipleMedia()
{
    return m_picker.pickFiles(PickType::media, true).then(&allPicked);
}

} // namespace movara
