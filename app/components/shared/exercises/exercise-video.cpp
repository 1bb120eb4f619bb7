#include "components/shared/exercises/exercise-video.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace movara {

ExerciseVideoLook ExerciseVideoLook::of(const ExercisePreset &preset)
{
    auto text = [](const std::optional<std::string> &value) { return QString::fromStdString(value.value_or("")); };
    ExerciseVideoLook look;
    if (const auto &attachment = preset.attachment) {
        look.fromAttachment = true;
        look.attachment = QJsonDocument::fromJson(QByteArray::fromStdString(attachment->toJson().dump())).object().toVariantMap();
        look.url = text(attachment->fileUrl);
        look.type = text(attachment->fileType ? attachment->fileType : preset.previewType);
        look.thumbnailUrl = text(attachment->thumbnailUrl);
        look.isTutorial = attachment->isTutorial.value_or(false);
        return look;
    }
    look.url = text(preset.previewUrl);
    look.type = text(preset.previewType);
    look.thumbnailUrl = text(preset.thumbnailAnimation());
    return look;
}

} // namespace movara
