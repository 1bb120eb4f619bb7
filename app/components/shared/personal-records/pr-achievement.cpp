#include "components/shared/personal-records/pr-achievement.h"

#include "i18n/translations.generated.h"
#include "models/content/routine-workout/exercises/exercise-meta/progression.model.h"
#include "utils/utils.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace movara {

namespace {

constexpr size_t kPrAchievementsPerPreset = 2;
constexpr size_t kPrAchievementPresets = 30;

const Progression *prAchievementProgression(const ExercisePreset &preset, const std::optional<std::string> &id)
{
    if (!id || !preset.progressions)
        return nullptr;
    for (const auto &progression : *preset.progressions)
        if (progression->id == *id)
            return &*progression;
    return nullptr;
}

/// A stored kilogram value in the display unit, the unit written right after it ("44.09lbs").
std::string prAchievementWeight(double kilograms)
{
    return weightForDisplay(std::string("kg"), kilograms) + weightMetric();
}

const TranslationsStatisticsPersonalRecordsEn &prAchievementTexts()
{
    return *currentTree().statistics()->personalRecords();
}

std::string prAchievementRepsText(double reps)
{
    return prAchievementTexts().repBucket()->range(QString::fromStdString(doubleToStringWithoutUnnecessaryDecimal(reps)))
        .toStdString();
}

} // namespace

PrAchievement::PrAchievement(std::shared_ptr<const ExercisePreset> preset, PersonalRecord record, std::string label,
                             int priority)
    : m_preset(std::move(preset)), m_record(std::move(record)), m_label(std::move(label)), m_priority(priority)
{
}

std::optional<std::string> PrAchievement::progressionName() const
{
    if (const Progression *progression = prAchievementProgression(*m_preset, m_record.progressionId))
        return progression->localizedName();
    return std::nullopt;
}

std::string PrAchievement::exerciseName() const
{
    if (m_record.metric != PrMetric::progressionId)
        if (auto name = progressionName())
            return *name;
    return m_preset->localizedName();
}

std::string PrAchievement::headlineValue() const
{
    switch (m_record.metric) {
    case PrMetric::weightKg:
    case PrMetric::volumeKg:
    case PrMetric::oneRmKg:
        return prAchievementWeight(m_record.value);
    case PrMetric::reps:
        return prAchievementRepsText(m_record.value);
    case PrMetric::seconds: {
        const long long seconds = std::llround(m_record.value);
        if (seconds < 60)
            return std::to_string(seconds) + "s";
        std::string text = std::to_string(seconds / 60) + "m";
        if (seconds % 60 != 0)
            text += " " + std::to_string(seconds % 60) + "s";
        return text;
    }
    case PrMetric::progressionId:
        return progressionName().value_or("\u2014");
    }
    return {};
}

std::optional<std::string> PrAchievement::subtitle() const
{
    if (m_record.metric == PrMetric::progressionId || m_record.metric == PrMetric::seconds || !m_record.reps)
        return std::nullopt;
    if (m_record.weight)
        return doubleToStringWithoutUnnecessaryDecimal(*m_record.reps) + " \u00d7 " + prAchievementWeight(*m_record.weight);
    if (m_record.metric != PrMetric::reps)
        return prAchievementRepsText(*m_record.reps);
    return std::nullopt;
}

void collectAchievementsFromPrs(const std::shared_ptr<const ExercisePreset> &preset, const PersonalRecords &records,
                                std::vector<PrAchievement> &out, const std::optional<std::string> &matchWorkoutId)
{
    const auto matches = [&](const PersonalRecord &record) {
        return !matchWorkoutId || record.workoutId == matchWorkoutId;
    };
    const auto addIfMatch = [&](const std::optional<PersonalRecord> &record, const QString &label, int priority) {
        if (record && matches(*record))
            out.emplace_back(preset, *record, label.toStdString(), priority);
    };
    const TranslationsStatisticsPersonalRecordsEn &texts = prAchievementTexts();
    const auto &labels = *texts.labels();

    addIfMatch(records.maxWeight, labels.maxWeight(), 100);
    addIfMatch(records.bestE1RmSet, labels.bestE1Rm(), 90);
    if (records.e1RmByRepRange)
        for (const auto &[bucket, record] : *records.e1RmByRepRange)
            addIfMatch(record, texts.templates()->e1RmAtBucket(QString::fromStdString(bucket)), 80);
    if (records.repsAtWeight)
        for (const auto &[key, record] : *records.repsAtWeight) {
            const QString label = record.weight
                ? texts.templates()->repsAtWeightLabel(QString::fromStdString(prAchievementWeight(*record.weight)))
                : texts.repBucket()->range(QString());
            addIfMatch(record, label, 70);
        }
    addIfMatch(records.volumeSet, labels.topSetVolumeHeadline(), 60);
    addIfMatch(records.volumeSession, labels.sessionVolume(), 40);
    addIfMatch(records.avgE1RmSession, labels.avgE1Rm(), 50);
    addIfMatch(records.maxProgressionReached, labels.hardestProgression(), 100);
    if (records.progressionRecords)
        for (const auto &[key, entry] : *records.progressionRecords) {
            const Progression *progression = prAchievementProgression(*preset, entry.progressionId);
            const bool isStatic = progression && progression->isStatic.value_or(false);
            addIfMatch(entry.maxRepsSet, isStatic ? labels.longestHold() : labels.mostReps(), 90);
            addIfMatch(entry.maxRepsSession, isStatic ? labels.sessionHoldTime() : labels.sessionReps(), 35);
            addIfMatch(entry.volumeSession, labels.sessionVolume(), 35);
        }
}

std::vector<PrAchievement> collectRecentAchievements(const PresetStatusGroups &groups, const PresetLookup &lookup)
{
    std::vector<std::vector<PrAchievement>> perPreset;
    for (const auto &[key, group] : groups) {
        if (!group.personalRecords)
            continue;
        const std::shared_ptr<const ExercisePreset> preset = lookup(group.id());
        if (!preset)
            continue;
        std::vector<PrAchievement> achievements;
        collectAchievementsFromPrs(preset, *group.personalRecords, achievements);
        if (!achievements.empty())
            perPreset.push_back(std::move(achievements));
    }

    std::vector<std::pair<int64_t, std::vector<PrAchievement>>> latest;
    for (std::vector<PrAchievement> &achievements : perPreset) {
        const PrAchievement *newest = &achievements.front();
        for (const PrAchievement &achievement : achievements)
            if (achievement.record().achievedAt >= newest->record().achievedAt)
                newest = &achievement;
        const int64_t achievedAt = newest->record().achievedAt;
        const std::optional<std::string> workoutId = newest->record().workoutId;
        std::erase_if(achievements, [&](const PrAchievement &a) { return a.record().workoutId != workoutId; });
        std::stable_sort(achievements.begin(), achievements.end(),
                         [](const PrAchievement &a, const PrAchievement &b) { return a.priority() > b.priority(); });
        if (achievements.size() > kPrAchievementsPerPreset)
            achievements.erase(achievements.begin() + kPrAchievementsPerPreset, achievements.end());
        latest.emplace_back(achievedAt, std::move(achievements));
    }
    std::stable_sort(latest.begin(), latest.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    if (latest.size() > kPrAchievementPresets)
        latest.erase(latest.begin() + kPrAchievementPresets, latest.end());

    std::vector<PrAchievement> out;
    for (auto &[achievedAt, achievements] : latest)
        for (PrAchievement &achievement : achievements)
            out.push_back(std::move(achievement));
    return out;
}

} // namespace movara
