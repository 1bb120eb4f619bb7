#include "components/pages/routine-page/follow-along/follow-along-content.h"

#include "models/seconds-text.h"

#include <QVariantMap>

namespace movara {

namespace {
QString followAlongText(const std::optional<std::string> &text)
{
    return text ? QString::fromStdString(*text) : QString();
}
} // namespace

QString chapterStartText(const std::optional<int64_t> &startTimeInSec)
{
    return startTimeInSec ? QString::fromStdString(secondsToMMSS(*startTimeInSec)) : QStringLiteral("--:--");
}

FollowAlongContent FollowAlongContent::of(const Routine &routine)
{
    FollowAlongContent content;
    if (routine.coachInfo) {
        const CoachInfo &coach = *routine.coachInfo;
        content.hasCoach = true;
        content.coachName = followAlongText(coach.name);
        content.coachTitle = followAlongText(coach.title);
        content.coachImageUrl = followAlongText(coach.profileImageUrl);
        content.coachDescription = followAlongText(coach.description);
        const auto &accounts = coach.socialAccounts;
        content.coachHasDetails = !content.coachDescription.isEmpty() || (accounts && !accounts->empty());
        for (const CoachSocialAccount &account : accounts.value_or(std::vector<CoachSocialAccount>{})) {
            const QString url = followAlongText(account.url);
            const QString handle = followAlongText(account.handle);
            const QString label = handle.isEmpty() ? url : handle;
            if (label.isEmpty())
                continue;
            content.coachSocials.append(QVariantMap{{"label", label}, {"url", url}});
        }
    }
    const auto &chapters = routine.chapters.value_or(std::vector<WorkoutChapter>{});
    for (size_t i = 0; i < chapters.size(); ++i)
        content.chapters.append(QVariantMap{{"time", chapterStartText(chapters[i].startTimeInSec)},
                                            {"name", followAlongText(chapters[i].name)},
                                            {"isLast", i + 1 == chapters.size()}});
    for (const EquipmentDetail &detail : routine.equipmentDetails.value_or(std::vector<EquipmentDetail>{})) {
        QString name = followAlongText(detail.localizedName);
        if (name.isEmpty())
            name = followAlongText(detail.name);
        content.equipment.append(QVariantMap{{"name", name},
                                             {"manufacturer", followAlongText(detail.manufacturer)},
                                             {"imageUrl", followAlongText(detail.productImageUrl)},
                                             {"shopUrl", followAlongText(detail.shopUrl)}});
    }
    for (const std::string &id : routine.relatedRoutineIds.value_or(std::vector<std::string>{}))
        content.relatedRoutineIds.append(QString::fromStdString(id));
    return content;
}

} // namespace movara
