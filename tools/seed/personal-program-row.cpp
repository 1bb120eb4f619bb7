#include "personal-program-row.h"

#include <QDateTime>

#include <set>

namespace movara::seed {

using backend::Json;

Json personalProgramRow(const Json &answer, const Json &questionnaire, const std::string &uid, const std::string &organizationId,
                        int64_t startedAtMs)
{
    const Json &generated = answer.at("schedule");
    // The stored row takes the operation's variables; what the generator adds besides rides in "extras".
    static const std::set<std::string> kColumns = {
        "id", "title", "programId", "programVersion", "scheduleType", "currentPhaseIndex", "currentDayInCurrentPhase",
        "scheduleRounds", "repeatAtPhase", "lastPhaseIndex", "repeating", "handleMissedWorkouts", "isAdjustable",
        "isAiGenerated", "exerciseStatusGroupId", "locale", "phases", "templatePhases", "programConfig", "evolutions",
        "currentExercises", "evolutionCategories", "exerciseEvolutionProgresses", "warmupConfigs",
        "programImprovementHints", "tags", "availablePhases", "scheduleExplanationItems", "goalJourneys",
        "scheduleSplitStartingDayOptions", "scheduleSplitStartingDayIndex"};
    Json schedule = Json::object();
    Json extras = Json::object();
    for (const auto &[key, value] : generated.items())
        (kColumns.contains(key) ? schedule : extras)[key] = value;
    schedule["title"] = generated.value("title", Json("Personal Program"));
    schedule["uid"] = uid;
    schedule["creatorUid"] = uid;
    schedule["organizationId"] = organizationId;
    schedule["scheme"] = "sequential";
    schedule["questionnaire"] = questionnaire;
    schedule["isStarted"] = true;
    schedule["startedAt"] = QDateTime::fromMSecsSinceEpoch(startedAtMs, Qt::UTC).toString(Qt::ISODateWithMs).toStdString();
    schedule["extras"] = extras;
    return schedule;
}

} // namespace movara::seed
