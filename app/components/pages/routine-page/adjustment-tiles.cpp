#include "components/pages/routine-page/adjustment-tiles.h"

#include "models/schedule/sequential-schedule.model.h"
#include "models/services/model-services.h"
#include "utils/questionnaire/questionnaire-utils.h"

#include <QStringList>

#include <algorithm>
#include <functional>

namespace movara {

using namespace questionnaire;

namespace {

QString text(const std::string &key)
{
    return QString::fromStdString(services::text(key));
}

QString adjustmentText(const char *key)
{
    return text(std::string("program.programAdjustments.") + key);
}

QString joined(const std::vector<std::string> &items)
{
    QStringList list;
    for (const auto &item : items)
        list << QString::fromStdString(item);
    return list.join(QStringLiteral(", "));
}

bool containsAny(const std::vector<std::string> &items, std::initializer_list<const char *> wanted)
{
    return std::any_of(wanted.begin(), wanted.end(), [&items](const char *one) {
        return std::find(items.begin(), items.end(), one) != items.end();
    });
}

/// A tile whose building throws (an answer read through the wrong type) is left out.
AdjustmentTileSlot guarded(const std::function<AdjustmentTile()> &build)
{
    try {
        return build();
    } catch (const std::exception &) {
        return std::nullopt;
    }
}

AdjustmentTile tile(const char *key, const QString &title, const QString &summary)
{
    return AdjustmentTile{key, title, summary};
}

/// The injury keys in the order of their labels' table.
constexpr const char *kInjuryKeys[] = {"overheadPushing", "horizontalPushing", "dipping",       "lateralRaises",
                                       "verticalPulling", "horizontalPulling", "elbowFlexion",  "elbowExtension",
                                       "wrist",           "squatting",         "hipHinge",      "kneeExtension",
                                       "kneeFlexion",     "lowerBack",         "ankle",         "neck"};

QString injuryLabel(const std::string &key)
{
    const bool known = std::any_of(std::begin(kInjuryKeys), std::end(kInjuryKeys),
                                   [&key](const char *one) { return key == one; });
    return known ? text("questionnaire.goals.injuryLocations." + key) : QString::fromStdString(key);
}

std::vector<AdjustmentTileSlot> mobilityEditionGoalTiles(const Json &answers)
{
    const auto goals = [&answers] { return getPriorities(answers); };
    std::vector<AdjustmentTileSlot> tiles;
    tiles.push_back(guarded([&] {
        return tile(adjustmentTile::mobilityGoals, adjustmentText("goalsAndPriorities"), goalTitlesSummary(answers));
    }));
    tiles.push_back(guarded([&] {
        return tile(adjustmentTile::mobilityAreaPrioritization, adjustmentText("mobilityMuscleGroupPrioritization"),
                    adjustmentText("mobilityMuscleGroupPrioritizationSubtitle"));
    }));
    if (containsAny(goals(), {"Achieve Mobility Skills"}))
        tiles.push_back(guarded([&] {
            return tile(adjustmentTile::mobilitySkills, adjustmentText("mobilitySkillsSelection"),
                        adjustmentText("mobilitySkillsSelectionSubtitle"));
        }));
    if (containsAny(goals(), {"Improve Sports Performance"}))
        tiles.push_back(guarded([&] {
            return tile(adjustmentTile::mobilitySports, adjustmentText("mobilitySportsSelection"),
                        adjustmentText("mobilitySportsSelectionSubtitle"));
        }));
    if (containsAny(goals(), {"Injury Prevention & Prehab", "Improve Posture"}))
        tiles.push_back(guarded([&] {
            return tile(adjustmentTile::mobilityConditions, adjustmentText("mobilityConditionsSelection"),
                        adjustmentText("mobilityConditionsSelectionSubtitle"));
        }));
    return tiles;
}

} // namespace

std::vector<AdjustmentTileSlot> scheduleTiles()
{
    return {tile(adjustmentTile::programSchedule, adjustmentText("programSchedule"), adjustmentText("scheduleConfigSubtitle")),
            tile(adjustmentTile::workoutDuration, adjustmentText("workoutDurations"), adjustmentText("workoutDurationsSubtitle"))};
}

std::vector<AdjustmentTileSlot> goalTiles(const Json &answers, bool mobilityEdition)
{
    if (mobilityEdition)
        return mobilityEditionGoalTiles(answers);
    std::vector<std::string> goals;
    try {
        goals = getPriorities(answers);
    } catch (const std::exception &) {
        // Goals of another shape call for no goal tile but the two that are always there.
    }
    std::vector<AdjustmentTileSlot> tiles;
    tiles.push_back(guarded([&] {
        return tile(adjustmentTile::goals, adjustmentText("goalsAndPriorities"), goalTitlesSummary(answers));
    }));
    if (containsAny(goals, {"Build Muscle", "Increase Overall Strength", "Loose Weight"}))
        tiles.push_back(tile(adjustmentTile::muscleGroup, adjustmentText("muscleGroupPreferences"),
                             adjustmentText("muscleGroupPreferencesSubtitle")));
    if (containsAny(goals, {"Improve Main Lifts"}))
        tiles.push_back(guarded([&] {
            return tile(adjustmentTile::mainLifts, adjustmentText("powerliftingSelection"), joined(getMainLiftTitle(answers)));
        }));
    if (containsAny(goals, {"Bodyweight/Calisthenics Skills"})) {
        tiles.push_back(guarded([&] {
            return tile(adjustmentTile::skills, adjustmentText("calisthenicsSkillsSelection"),
                        joined(getSelectedSkillsTitle(answers)));
        }));
        bool handstand = false;
        try {
            handstand = containsAny(getSelectedSkills(answers), {"handstand", "hspu"});
        } catch (const std::exception &) {
            // Skills of another shape ask for no handstand schedule.
        }
        if (handstand)
            tiles.push_back(tile(adjustmentTile::handstandSchedule, adjustmentText("handstandSchedule"),
                                 adjustmentText("handstandScheduleSubtitle")));
    }
    if (containsAny(goals, {"Improve Mobility", "Achieve Mobility Skills"}))
        tiles.push_back(tile(adjustmentTile::mobility, adjustmentText("mobilityPreferences"),
                             adjustmentText("mobilityPreferencesSubtitle")));
    if (containsAny(goals, {"Achieve Mobility Skills"}))
        tiles.push_back(tile(adjustmentTile::mobilitySkills, adjustmentText("mobilitySkillsSelection"),
                             adjustmentText("mobilitySkillsSelectionSubtitle")));
    if (containsAny(goals, {"Improve Mobility"}))
        tiles.push_back(tile(adjustmentTile::mobilityAreaPrioritization, adjustmentText("mobilityMuscleGroupPrioritization"),
                             adjustmentText("mobilityMuscleGroupPrioritizationSubtitle")));
    tiles.push_back(guarded([&] { return tile(adjustmentTile::injuries, adjustmentText("injurySelection"), injurySummary(answers)); }));
    return tiles;
}

std::vector<AdjustmentTileSlot> settingsTiles(const Json &answers, bool hasWarmupConfigs, const SequentialSchedule *schedule)
{
    std::vector<AdjustmentTileSlot> tiles;
    tiles.push_back(tile(adjustmentTile::equipment, adjustmentText("equipment"), adjustmentText("equipmentSubtitle")));
    if (hasWarmupConfigs)
        tiles.push_back(tile(adjustmentTile::warmupSettings, adjustmentText("warmupSettings"), adjustmentText("warmupSettingsSubtitle")));
    tiles.push_back(tile(adjustmentTile::phaseSelection, adjustmentText("programPhases"), adjustmentText("programPhasesSubtitle")));
    tiles.push_back(guarded([&] {
        return tile(adjustmentTile::trainingPhilosophy, text("program.trainingPhilosophy.title"), philosophySummary(answers));
    }));
    if (schedule)
        tiles.push_back(guarded([&]() -> AdjustmentTile {
            // The page it opens reads the training weekdays, which need the answers' schedule.
            if (!answers.contains("schedule") || !answers.at("schedule").is_object())
                throw std::runtime_error("the answers have no schedule");
            return tile(adjustmentTile::missedWorkoutBehavior,
                        text("program.programSettingOptions.changeMissedWorkoutBehavior"),
                        missedWorkoutBehaviorLabel(schedule->handleMissedWorkouts));
        }));
    return tiles;
}

QString goalTitlesSummary(const Json &answers)
{
    const QString titles = joined(getPrioritiesTitle(answers));
    return titles.isEmpty() ? adjustmentText("defineGoalsAndPriorities") : titles;
}

QString injurySummary(const Json &answers)
{
    std::vector<std::string> keys;
    if (answers.contains("injuries"))
        keys = answers.at("injuries").get<std::vector<std::string>>();
    if (keys.empty())
        return adjustmentText("injurySelectionSubtitle");
    QStringList labels;
    for (const auto &key : keys)
        labels << injuryLabel(key);
    return labels.join(QStringLiteral(", "));
}

QString philosophySummary(const Json &answers)
{
    const char *choice = "basicsOff";
    if (const auto philosophy = answers.find("philosophy"); philosophy != answers.end() && philosophy->is_object()) {
        const auto basics = philosophy->find("basicsOnly");
        if (basics != philosophy->end() && *basics == "strict")
            choice = "basicsStrict";
        else if (basics != philosophy->end() && *basics == "expanded")
            choice = "basicsExpanded";
    }
    return text("program.trainingPhilosophy.basicsOnlyTitle") + QStringLiteral(": ") +
           text(std::string("program.trainingPhilosophy.") + choice);
}

QString missedWorkoutBehaviorLabel(std::optional<int64_t> behavior)
{
    const char *key = "automaticRescheduling";
    if (behavior == 1)
        key = "noRescheduling";
    else if (behavior == 2)
        key = "reschedulingOnlyToSelectedWeekdays";
    return text(std::string("program.missedWorkoutBehavior.") + key);
}

} // namespace movara
