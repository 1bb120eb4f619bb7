#include "components/shared/personal-records/pr-achievement-card.h"

#include "models/services/model-services.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <exception>
#include <memory>

namespace movara {

namespace {

Json prAchievementCardJson(const QVariantMap &map)
{
    return Json::parse(QJsonDocument(QJsonObject::fromVariantMap(map)).toJson().toStdString());
}

} // namespace

PrAchievementLook PrAchievementLook::of(const PrAchievement &achievement)
{
    PrAchievementLook look;
    look.exerciseName = QString::fromStdString(achievement.exerciseName());
    look.label = QString::fromStdString(achievement.label());
    look.headline = QString::fromStdString(achievement.headlineValue());
    look.subtitle = QString::fromStdString(achievement.subtitle().value_or(""));
    look.isProgression = achievement.record().metric == PrMetric::progressionId;
    look.presetId = QString::fromStdString(achievement.preset().id);
    return look;
}

QVariantList PrAchievements::looks(const std::vector<PrAchievement> &achievements)
{
    QVariantList list;
    for (const PrAchievement &achievement : achievements)
        list.append(QVariant::fromValue(PrAchievementLook::of(achievement)));
    return list;
}

QVariantList PrAchievements::fromJson(const QVariantMap &presetJson, const QVariantMap &recordsJson,
                                      const QVariant &matchWorkoutId)
{
    try {
        const auto preset = std::make_shared<const ExercisePreset>(ExercisePreset::fromJson(prAchievementCardJson(presetJson)));
        std::vector<PrAchievement> achievements;
        std::optional<std::string> match;
        if (matchWorkoutId.typeId() == QMetaType::QString)
            match = matchWorkoutId.toString().toStdString();
        collectAchievementsFromPrs(preset, PersonalRecords::fromJson(prAchievementCardJson(recordsJson)), achievements,
                                   match);
        return looks(achievements);
    } catch (const std::exception &e) {
        services::logWarning(std::string("Record cards got no records: ") + e.what());
        return {};
    }
}

} // namespace movara
