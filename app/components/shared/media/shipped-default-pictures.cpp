#include "components/shared/media/shipped-default-pictures.h"

#include "models/content/routine-workout/exercises/exercise-meta/exercise-preset.model.h"
#include "models/services/model-services.h"

#include <array>
#include <utility>

namespace movara {

namespace {

QString hostAndPath(const QUrl &url)
{
    return url.host().toLower() + url.path();
}

} // namespace

std::optional<QUrl> shippedDefaultPicture(const QUrl &address)
{
    static const std::array<std::pair<QString, QUrl>, 2> kShipped{{
        {hostAndPath(QUrl(QString::fromLatin1(kDefaultAvatarUrl))), QUrl(QStringLiteral("qrc:/qt/qml/Movara/Shared/media/default-avatar.png"))},
        {hostAndPath(QUrl(QString::fromLatin1(ExercisePreset::kDefaultPreviewImageUrl))), QUrl(QStringLiteral("qrc:/assets/images/jump.jpg"))},
    }};
    const QString scheme = address.scheme().toLower();
    if (scheme != QLatin1String("https") && scheme != QLatin1String("http"))
        return std::nullopt;
    const QString key = hostAndPath(address);
    for (const auto &[fixed, shipped] : kShipped)
        if (key == fixed)
            return shipped;
    return std::nullopt;
}

} // namespace movara
